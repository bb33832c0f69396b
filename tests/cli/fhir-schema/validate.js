'use strict';
// Validates FHIR JSON files against the official FHIR R4 JSON schema (fhir.schema.json).
// Usage: node validate.js FILE...
// Prints "valid FILE" or "invalid FILE" followed by the schema errors; exits 0 only when every
// file is valid, 2 when the validator cannot run.
const fs = require('fs');
const path = require('path');

let Validator;
try {
  Validator = require(path.join(__dirname, 'node_modules', '@asymmetrik', 'fhir-json-schema-validator'));
} catch (e) {
  console.error('cannot load the FHIR schema validator: ' + e.message);
  process.exit(2);
}

const validator = new Validator();
let allValid = true;
for (const file of process.argv.slice(2)) {
  let resource;
  try {
    resource = JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch (e) {
    console.log('invalid ' + file);
    console.log('  not JSON: ' + e.message);
    allValid = false;
    continue;
  }
  const errors = validator.validate(resource, true);
  if (errors.length === 0) {
    console.log('valid ' + file);
    continue;
  }
  allValid = false;
  console.log('invalid ' + file);
  for (const error of errors.slice(0, 20))
    console.log('  ' + (error.dataPath || '') + ' ' + (error.message || JSON.stringify(error)));
}
process.exit(allValid ? 0 : 1);
