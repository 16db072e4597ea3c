"""Checks JSON Resume documents against the JSON Resume schema.

Usage: validate_resume.py SCHEMA DOCUMENT...
Prints each schema violation with its place and exits 1 when there is one.
"""
import json
import sys

import jsonschema


def main(schema_path, documents):
    with open(schema_path, encoding="utf-8") as schema_file:
        schema = json.load(schema_file)
    validator = jsonschema.Draft7Validator(schema, format_checker=jsonschema.FormatChecker())
    failed = False
    for path in documents:
        with open(path, encoding="utf-8") as document_file:
            document = json.load(document_file)
        for error in validator.iter_errors(document):
            failed = True
            place = "/" + "/".join(str(step) for step in error.absolute_path)
            print(f"{path}: {place}: {error.message}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
