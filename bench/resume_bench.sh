#!/usr/bin/env bash
# Times `vocato resume` against the JSON Resume renderer `resumed` on the
# same content, whole process and wall time, and `vocato resume --all` at one
# and four jobs; prints the medians and their ratios.
# Usage: bench/resume_bench.sh VOCATO_BINARY [RUNS]
# Needs node and npm (resumed and a theme are installed into a scratch
# folder), python3 and /usr/bin/time (GNU time, for the peak memory).
set -euo pipefail
vocato=$(realpath "$1")
runs=${2:-11}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# median_seconds CMD...: the median wall time of RUNS runs, after one warm-up.
median_seconds() {
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    local i start end times=()
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        times+=($((end - start)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.4f", t[int((NR + 1) / 2)] / 1e9 }'
}

# peak_kib CMD...: the peak resident memory of one run.
peak_kib() {
    /usr/bin/time -f '%M' -o "$scratch/peak" "$@" >/dev/null 2>&1
    cat "$scratch/peak"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }

echo "installing resumed and jsonresume-theme-even into $scratch/npm ..."
npm install --silent --no-audit --no-fund --prefix "$scratch/npm" resumed jsonresume-theme-even >/dev/null
resumed=$scratch/npm/node_modules/.bin/resumed

# The largest history the forms hold, typed in by the import.
python3 - "$scratch/largest.json" <<'PY'
import json, sys
words = "planned trained dispatched ordered shipped reported coordinated reviewed".split()
text = lambda n: " ".join(words[i % len(words)] for i in range(n)).capitalize() + "."
work = [{"name": f"Employer {i}", "position": f"Position {i}", "startDate": f"{2020 - 3 * i}-01",
         "endDate": None if i == 0 else f"{2023 - 3 * i}-01", "summary": text(40),
         "highlights": [text(14) for _ in range(4)]} for i in range(9)]
for w in work:
    if w["endDate"] is None: del w["endDate"]
doc = {"basics": {"name": "Pat Q. Largest", "email": "pat@example.com", "phone": "2175550123",
                  "summary": text(30),
                  "location": {"address": "1 Main St", "city": "Springfield", "region": "IL",
                               "postalCode": "62701"}},
       "work": work,
       "education": [{"institution": f"School {i}", "area": "Business", "studyType": "BA",
                      "endDate": f"{2000 + i}-06"} for i in range(6)],
       "awards": [{"title": f"Award {i}", "date": f"{2010 + i}-01"} for i in range(6)],
       "publications": [{"name": f"Paper {i}", "publisher": "Freight Today",
                         "releaseDate": f"{2012 + i}-01"} for i in range(6)],
       "references": [{"name": f"Referee {i}", "reference": "Director"} for i in range(4)],
       "skills": [{"name": n} for n in ["Coordinating", "Staff Training", "Customer Service",
                                        "Research", "Interviewing"]]}
json.dump(doc, open(sys.argv[1], "w"))
PY

home=$scratch/home
"$vocato" import --home "$home" --drive A --file "$scratch/largest.json" --person LARGEST >/dev/null 2>&1
# The same content for resumed: the person's history as vocato exports it.
"$vocato" export --home "$home" --drive A --person LARGEST --out "$scratch/resume.json"

html_vocato=$(median_seconds "$vocato" resume --home "$home" --drive A --person LARGEST --to htm --out "$scratch/v.htm")
html_resumed=$(median_seconds "$resumed" render "$scratch/resume.json" --theme jsonresume-theme-even --output "$scratch/r.html")
echo "html: vocato resume ${html_vocato}s, resumed render ${html_resumed}s: $(ratio "$html_resumed" "$html_vocato")x"

# A caseload: every drive of a home full (ten persons a drive, the most a
# drive takes), each person the largest history.
caseload=$scratch/caseload
for drive in A B C D E; do
    for n in 0 1 2 3 4 5 6 7 8 9; do
        "$vocato" import --home "$caseload" --drive $drive --file "$scratch/largest.json" \
            --person "P$drive$n" >/dev/null 2>&1
    done
done
mkdir -p "$scratch/out"
one_job=$(median_seconds "$vocato" resume --home "$caseload" --all --to htm --out-dir "$scratch/out" --jobs 1)
four_jobs=$(median_seconds "$vocato" resume --home "$caseload" --all --to htm --out-dir "$scratch/out" --jobs 4)
echo "--all over 50 persons: 1 job ${one_job}s, 4 jobs ${four_jobs}s: speed-up $(ratio "$one_job" "$four_jobs") (cores: $(nproc))"
peak_one=$(peak_kib "$vocato" resume --home "$caseload" --all --drive A --to htm --out-dir "$scratch/out" --jobs 4)
peak_all=$(peak_kib "$vocato" resume --home "$caseload" --all --to htm --out-dir "$scratch/out" --jobs 4)
echo "--all peak memory: 10 persons ${peak_one} KiB, 50 persons ${peak_all} KiB: $(ratio "$peak_all" "$peak_one")x"
