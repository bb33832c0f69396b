create table if not exists vexa_schema (
    version bigint not null
);

create table if not exists tb_device (
    sn text primary key,
    seq bigserial,
    dispname text,
    hwMajor bigint,
    hwMinor bigint,
    bootloaderVer bigint,
    lockBit bigint,
    hardwareVer bigint,
    appVer bigint,
    languageVer bigint,
    agreementVer bigint
);

create table if not exists tb_devCheck (
    flowid text primary key,
    sn text,
    checkType bigint
);

create table if not exists tb_user (
    userid text primary key,
    medicalid text,
    name text,
    sex bigint,
    birthday text,
    age bigint,
    height bigint,
    weight bigint,
    isXUser bigint
);

create table if not exists tb_devUser (
    sn text,
    userid text,
    primary key (sn, userid)
);

create table if not exists tb_check (
    flowid text primary key,
    userid text
);

create table if not exists tb_spotcheck (
    flowid text primary key,
    checktime text,
    checkFunc bigint,
    HR bigint,
    QRS bigint,
    ST bigint,
    ECGResult bigint,
    ECGFace bigint,
    Oxi bigint,
    PI bigint,
    OxiFace bigint,
    temp bigint,
    tempFace bigint,
    voice bigint,
    QT bigint,
    QTc bigint
);

create table if not exists tb_temperature (
    flowid text primary key,
    checktime text,
    target bigint,
    temp bigint,
    tempFace bigint
);

create table if not exists tb_dailycheck (
    flowid text primary key,
    checktime text,
    HR bigint,
    ECGFace bigint,
    SpO2 bigint,
    PI bigint,
    SpO2Face bigint,
    BPFlag bigint,
    BP bigint,
    BPIFace bigint,
    voice bigint
);

create table if not exists tb_dailycheck_tactis (
    flowid text primary key,
    checktime text,
    HR bigint,
    ECGFace bigint,
    SpO2 bigint,
    PI bigint,
    SpO2Face bigint,
    PR bigint,
    BP bigint,
    unusual bigint,
    voice bigint
);

create table if not exists tb_ecg (
    flowid text primary key,
    checktime text,
    way bigint,
    face bigint,
    voice bigint
);

create table if not exists tb_oxi (
    flowid text primary key,
    checktime text,
    way bigint,
    spo2 bigint,
    PR bigint,
    PI bigint,
    face bigint
);

create table if not exists tb_slm (
    flowid text primary key,
    checktime text,
    totalTime bigint,
    lowOxiTime bigint,
    lowOxiCount bigint,
    lowestOxi bigint,
    averageOxi bigint,
    smile bigint
);

create table if not exists tb_quenby (
    flowid text primary key,
    checktime text,
    way bigint,
    face bigint,
    voice bigint
);

create table if not exists tb_nibp (
    flowid text primary key,
    checktime text,
    sys bigint,
    dia bigint,
    pr bigint
);

create table if not exists tb_pedo (
    flowid text primary key,
    checktime text,
    Steps bigint,
    Distance bigint,
    AvgSpeed bigint,
    TotalCal bigint,
    Fat bigint,
    time bigint
);

create table if not exists tb_holter (
    flowid text primary key,
    checktime text,
    duration bigint
);

create table if not exists tb_reportuser (
    flowid text primary key,
    userid text,
    medicalid text,
    name text,
    sex bigint,
    birthday text,
    age bigint,
    remarks text,
    indication text,
    physician text
);

create table if not exists tb_recordfile (
    sn text,
    name text,
    size bigint,
    sha256 text,
    data bytea,
    primary key (sn, name)
);

create table if not exists tb_trash (
    flowid text primary key,
    sn text,
    checkType bigint,
    deletedAt bigint,
    batch bigint
);

create table if not exists tb_forgotten (
    flowid text primary key,
    sn text,
    checkType bigint,
    forgottenAt bigint
);

create table if not exists tb_person (
    personid bigserial primary key,
    name text,
    birthday text,
    sex bigint
);

create table if not exists tb_personlink (
    sn text,
    userid text,
    personid bigint,
    primary key (sn, userid)
);

create table if not exists tb_personrecord (
    flowid text primary key,
    personid bigint
);

create table if not exists tb_persondistinct (
    personid bigint,
    otherid bigint,
    primary key (personid, otherid)
);
