#!/usr/bin/env bash
# Checks the manual page and the README against the program: the page
# renders without a warning, every command and option that --help shows is
# documented in both, the README shows each form of the command as --help
# does, and --version prints the build's version.
# Usage: manual_test.sh VOCATO_BINARY MANUAL_PAGE README VERSION
set -uo pipefail
vocato=$1 manual=$2 readme=$3 version=$4
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

if ! command -v mandoc >/dev/null; then
    echo "mandoc is missing: scripts/install-deps.sh installs it"
    exit 1
fi
lint=$(mandoc -Tlint -W warning "$manual" 2>&1) || fail "mandoc -Tlint: $lint"
[[ -z $lint ]] || fail "mandoc -Tlint: $lint"

got=$("$vocato" --version) || fail "--version exits $?"
[[ $got == "vocato $version" ]] || fail "--version prints '$got', not 'vocato $version'"

usage=$("$vocato" --help) || fail "--help exits $?"
while IFS= read -r form; do
    form=${form#usage: }
    form=${form#"${form%%[! ]*}"}
    grep -qF -- "$form" "$readme" || fail "README does not show the form: $form"
    command=$(awk '$1 == "vocato" && $2 !~ /^[-[]/ { print $2 }' <<<"$form")
    if [[ -n $command ]]; then
        grep -qx "\.It Cm $command.*" "$manual" || fail "the manual page has no item for $command"
    fi
done <<<"$usage"

# Every option of --help, and --help, -h and --version, which it leaves out,
# is an option the manual page explains; it explains no other.
shown=$( (grep -oE -- '(^|[ [])--?[a-z-]+' <<<"$usage" | tr -d ' ['; printf '%s\n' --help -h --version) |
    sort -u)
documented=$(grep -oE '^\.It Fl -?[a-z-]+( , Fl -?[a-z-]+)?' "$manual" |
    sed 's/^\.It //; s/ , /\n/' | sed 's/^Fl /-/' | sort -u)
for option in $shown; do
    grep -qxF -- "$option" <<<"$documented" || fail "the manual page does not explain $option"
    grep -qF -- "$option" "$readme" || fail "README does not mention $option"
done
for option in $documented; do
    grep -qxF -- "$option" <<<"$shown" || fail "the manual page explains $option, which vocato lacks"
done

[[ $failures -eq 0 ]] && echo "manual page and README: all checks passed"
exit $((failures > 0))
