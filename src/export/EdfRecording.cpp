/*
 * Fills an EdfRecording's patient fields from a CheckUser; an empty person sets the name only,
 * leaving the other fields as they were.
 */
#include "export/EdfRecording.h"

#include "records/CheckUser.h"

void EdfRecording::setPatient(const CheckUser &person)
{
    patientName = person.name();
    if (person.isEmpty())
        return;
    patientCode = person.medicalid();
    sex = person.sex() == 0 ? Sex::Male : person.sex() == 1 ? Sex::Female : Sex::Unknown;
    birthDate = person.hasBirthday() ? person.birthday() : QDate();
}
