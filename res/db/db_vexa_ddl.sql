create table if not exists tb_device (
    sn varchar(20) primary key,
    dispname varchar(50),
    hwMajor int,
    hwMinor int,
    bootloaderVer int,
    lockBit tinyint,
    hardwareVer int,
    appVer int,
    languageVer int,
    agreementVer int
);

create table if not exists tb_devCheck (
    flowid varchar(40) primary key,
    sn varchar(20),
    checkType int,
    foreign key (sn) references tb_device (sn) on delete cascade on update cascade
);

create table if not exists tb_user (
    userid varchar(42) primary key,
    medicalid varchar(20),
    name varchar(32),
    sex tinyint,
    birthday varchar(10),
    age smallint,
    height smallint,
    weight smallint,
    isXUser tinyint
);

create table if not exists tb_devUser (
    sn varchar(20),
    userid varchar(42),
    primary key (sn, userid)
);

create table if not exists tb_check (
    flowid varchar(40) primary key,
    userid varchar(42),
    foreign key (userid) references tb_user (userid) on delete cascade on update cascade
);

create table if not exists tb_spotcheck (
    flowid varchar(40) primary key,
    checktime varchar(20),
    checkFunc int,
    HR int,
    QRS int,
    ST int,
    ECGResult tinyint,
    ECGFace tinyint,
    Oxi int,
    PI int,
    OxiFace tinyint,
    temp int,
    tempFace tinyint,
    voice tinyint,
    QT int,
    QTc int
);

create table if not exists tb_temperature (
    flowid varchar(40) primary key,
    checktime varchar(20),
    target tinyint,
    temp int,
    tempFace tinyint
);

create table if not exists tb_dailycheck (
    flowid varchar(40) primary key,
    checktime varchar(20),
    HR smallint,
    ECGFace tinyint,
    SpO2 int,
    PI int,
    SpO2Face tinyint,
    BPFlag tinyint,
    BP tinyint,
    BPIFace tinyint,
    voice tinyint
);

create table if not exists tb_dailycheck_tactis (
    flowid varchar(40) primary key,
    checktime varchar(20),
    HR int,
    ECGFace tinyint,
    SpO2 int,
    PI int,
    SpO2Face tinyint,
    PR int,
    BP int,
    unusual int,
    voice tinyint
);

create table if not exists tb_ecg (
    flowid varchar(40) primary key,
    checktime varchar(20),
    way tinyint,
    face tinyint,
    voice tinyint
);

create table if not exists tb_oxi (
    flowid varchar(40) primary key,
    checktime varchar(20),
    way tinyint,
    spo2 int,
    PR int,
    PI int,
    face tinyint
);

create table if not exists tb_slm (
    flowid varchar(40) primary key,
    checktime varchar(20),
    totalTime int,
    lowOxiTime int,
    lowOxiCount int,
    lowestOxi int,
    averageOxi int,
    smile tinyint
);

create table if not exists tb_quenby (
    flowid varchar(40) primary key,
    checktime varchar(20),
    way tinyint,
    face tinyint,
    voice tinyint
);

create table if not exists tb_nibp (
    flowid varchar(40) primary key,
    checktime varchar(20),
    sys int,
    dia int,
    pr int
);

create table if not exists tb_pedo (
    flowid varchar(40) primary key,
    checktime varchar(20),
    Steps int,
    Distance int,
    AvgSpeed int,
    TotalCal int,
    Fat int,
    time int
);

create table if not exists tb_holter (
    flowid varchar(40) primary key,
    checktime varchar(20),
    duration int
);

create table tb_reportuser (
    flowid varchar(40) primary key,
    userid varchar(42),
    medicalid varchar(20),
    name varchar(20),
    sex tinyint,
    birthday varchar(10),
    age int,
    remarks varchar(400),
    indication varchar(400),
    physician varchar(20)
);

create table if not exists tb_trash (
    flowid varchar(40) primary key,
    sn varchar(20),
    checkType int,
    deletedAt bigint,
    batch bigint
);

create table if not exists tb_forgotten (
    flowid varchar(40) primary key,
    sn varchar(20),
    checkType int,
    forgottenAt bigint
);

create table if not exists tb_person (
    personid integer primary key autoincrement,
    name varchar(64),
    birthday varchar(10),
    sex tinyint
);

create table if not exists tb_personlink (
    sn varchar(20),
    userid varchar(42),
    personid integer,
    primary key (sn, userid)
);

create table if not exists tb_personrecord (
    flowid varchar(40) primary key,
    personid integer
);

create table if not exists tb_persondistinct (
    personid integer,
    otherid integer,
    primary key (personid, otherid)
);
