#!/usr/bin/env bash
# Loads the bash completion of vocato into a plain bash and checks what it
# offers for a few command lines, on a home whose drives hold odd file names.
# Usage: completion_test.sh COMPLETION_FILE
set -uo pipefail
completion=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

home=$scratch/home
stick="$scratch/usb stick"
mkdir -p "$home/A" "$stick" "$scratch/xdg/vocato/A" "$scratch/work/docs"
printf '# drive.A = elsewhere\ndrive.B = %s \nprinter = auto\n' "$stick" >"$home/vocato.conf"
for name in LEE LANE '$(touch PWNED)' 'A B' '*' lower TOOLONGNAME; do
    : >"$home/A/$name.DMO"
done
: >"$home/A/SMITH.OMN"
mkdir "$home/A/DIR.DMO"
: >"$stick/ZOE.DMO"
: >"$scratch/xdg/vocato/A/KIM.DMO"
: >"$scratch/work/docs/lee.json"

failures=0

# complete_line EXPECTED WORD...: the words of a command line, the last one
# being completed, and the completions expected, one per line.
complete_line() {
    local expected=$1
    shift
    local got
    got=$(cd "$scratch/work" && env -i HOME="$scratch/nohome" XDG_DATA_HOME="$scratch/xdg" \
        bash --norc --noprofile -c '
            source "$1" || exit 1
            shift
            COMP_WORDS=("$@")
            COMP_CWORD=$(($# - 1))
            _vocato
            printf "%s\n" "${COMPREPLY[@]}"' completion "$completion" "$@")
    if [[ $got != "$expected" ]]; then
        printf 'FAILED: %s\n  expected: %s\n  got:      %s\n' "$*" "${expected//$'\n'/ }" "${got//$'\n'/ }"
        failures=$((failures + 1))
    fi
}

registered=$(bash --norc --noprofile -c 'source "$1" && complete -p vocato' completion "$completion")
if [[ $registered != "complete -F _vocato vocato" ]]; then
    echo "FAILED: complete -p vocato says: $registered"
    failures=$((failures + 1))
fi

# Commands and options.
complete_line $'export\nimport\nresume' vocato ""
complete_line "export" vocato ex
complete_line "--version" vocato --v
complete_line $'--home\n--drive\n--file\n--person\n--clock\n--help' vocato import --
complete_line "--out" vocato export --home "$home" --o
complete_line "" vocato import --o
complete_line "" vocato --clock ""
complete_line $'--out\n--out-dir' vocato resume --ou
complete_line "targeted" vocato resume --format t
complete_line $'md' vocato resume --to m

# Drive letters, either case.
complete_line $'A\nB\nC\nD\nE' vocato export --drive ""
complete_line "B" vocato export --drive b

# Persons: only DOS names of NAME.DMO files, from the drive vocato.conf
# names, under --home, else the default home.
complete_line $'LANE\nLEE' vocato export --home "$home" --drive A --person ""
complete_line "LEE" vocato export --home "$home" --drive a --person le
complete_line "ZOE" vocato export --home "$home" --drive B --person ""
complete_line "ZOE" vocato import --home "'$home'" --drive B --file x --person ""
complete_line "KIM" vocato export --drive A --person ""
complete_line "" vocato export --home "$home" --person ""
complete_line "" vocato export --home "$home" --drive C --person ""

# Files and directories.
complete_line "docs/lee.json" vocato import --file docs/l
complete_line "docs" vocato --home do

if [[ -e $scratch/work/PWNED || -e $scratch/PWNED ]]; then
    echo "FAILED: a file name was run as a command"
    failures=$((failures + 1))
fi
[[ $failures -eq 0 ]] && echo "completion: all checks passed"
exit $((failures > 0))
