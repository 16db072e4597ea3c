#!/usr/bin/env bash
# Builds the Debian package in a build directory of its own (out/package)
# and checks it: the files it installs, the run-time dependencies found for
# the program and its PDF module, that the program itself needs none of the
# typesetting libraries, that the packaged program seeds a home from the
# packaged data files, and that it finds its PDF module.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(scripts/package.sh out/package | tail -1)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }')
for path in ./usr/bin/vocato ./usr/lib/vocato/vocato-pdf.so ./usr/share/man/man1/vocato.1 \
    ./usr/share/bash-completion/completions/vocato ./usr/share/vocato/system/BASESET \
    ./usr/share/vocato/system/CVFORMS.SCN ./usr/share/vocato/system/HELP.SCN \
    ./usr/share/vocato/catalogs/01.SKL ./usr/share/vocato/catalogs/25.SKL; do
    grep -qxF "$path" <<<"$files" || fail "the package lacks $path"
done
# Nothing else: no other libraries, no headers or build tools.
unexpected=$(grep -vE '^\./usr/(bin/vocato|lib/vocato/vocato-pdf\.so|share/(vocato/(system|catalogs)/[^/]+|man/man1/vocato\.1|bash-completion/completions/vocato))$' <<<"$files" || true)
[[ -z $unexpected ]] || fail "the package holds more than it should: $unexpected"

depends=$(dpkg-deb -f "$deb" Depends)
# The package names alone, one a line, without their versions.
names=$(sed 's/ ([^)]*)//g; s/, */\n/g' <<<"$depends")
for library in libc6 libstdc++6 libncursesw6 libcairo2 libpangocairo-1.0-0; do
    grep -qxF "$library" <<<"$names" || fail "Depends does not name $library: $depends"
done

dpkg-deb -x "$deb" "$scratch/root"
# The typesetting libraries come with the PDF module alone, so that a run
# that makes no PDF never loads them.
needed=$(readelf -d "$scratch/root/usr/bin/vocato" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
typesetting=$(grep -E 'pango|cairo|fontconfig|glib|harfbuzz|freetype' <<<"$needed" || true)
[[ -z $typesetting ]] || fail "the program itself needs $typesetting"
version=$("$scratch/root/usr/bin/vocato" --version) || fail "the packaged vocato --version failed"
[[ $version == "vocato $(dpkg-deb -f "$deb" Version)" ]] || fail "--version says '$version'"
: >"$scratch/no.keys"
status=0
"$scratch/root/usr/bin/vocato" --home "$scratch/home" --keys "$scratch/no.keys" || status=$?
[[ $status -eq 3 ]] || fail "a headless run of the packaged vocato exited $status, not 3"
cmp -s "$scratch/root/usr/share/vocato/system/BASESET" "$scratch/home/SYSTEM/BASESET" ||
    fail "the packaged vocato did not seed its home from the packaged data"

# A person typed in from a document, and the résumé made as a PDF through
# the module in its installed place.
printf '%s' '{"basics": {"name": "Ann Lee"}, "work": [{"name": "Acme", "position": "Clerk", "startDate": "2019-03"}]}' >"$scratch/lee.json"
"$scratch/root/usr/bin/vocato" import --home "$scratch/home" --drive A --file "$scratch/lee.json" \
    --person LEE >/dev/null || fail "the packaged vocato import failed"
"$scratch/root/usr/bin/vocato" resume --home "$scratch/home" --drive A --person LEE --to pdf \
    --out "$scratch/LEE.PDF" 2>"$scratch/resume.err" ||
    fail "the packaged vocato did not make a PDF: $(cat "$scratch/resume.err")"
[[ $(head -c 5 "$scratch/LEE.PDF" 2>/dev/null) == %PDF- ]] || fail "the packaged PDF is no PDF"

[[ $failures -eq 0 ]] && echo "package $(basename "$deb"): all checks passed"
exit $((failures > 0))
