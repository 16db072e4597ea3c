#!/usr/bin/env bash
# Times `vocato resume` against the JSON Resume renderer `resumed` on the
# same content, whole process and wall time: to HTML against `resumed
# render`, to PDF against `resumed export` (puppeteer driving the system's
# Chromium, as resumed prints its HTML), and `vocato resume --all` at one and
# four jobs; prints the medians and their ratios.
# Usage: bench/resume_bench.sh VOCATO_BINARY [RUNS]
# Needs node and npm (resumed, a theme and puppeteer are installed into a
# scratch folder), /usr/bin/chromium, python3 and /usr/bin/time (GNU time,
# for the peak memory). A PDF export starts a browser: it is timed over at
# most 5 runs.
set -euo pipefail
# shellcheck source=bench/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
vocato=$(realpath "$1")
runs=${2:-11}
pdf_runs=$((runs < 5 ? runs : 5))
chromium=/usr/bin/chromium
[[ -x $chromium ]] || { echo "needs $chromium (scripts/install-deps.sh installs it)" >&2; exit 1; }
make_scratch
install_resumed puppeteer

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

html_vocato=$(median_seconds "$runs" "$vocato" resume --home "$home" --drive A --person LARGEST --to htm --out "$scratch/v.htm")
html_resumed=$(median_seconds "$runs" resumed_render "$scratch/resume.json" "$scratch/r.html")
html_ratio=$(ratio "$html_resumed" "$html_vocato")
echo "html: vocato resume ${html_vocato}s, resumed render ${html_resumed}s:" \
    "${html_ratio}x (goal >= 20x: $(verdict "$html_ratio" 20 at_least))"

# resumed_pdf JSON PDF: resumed's PDF export; headless Chromium runs here as
# root, which it refuses without --no-sandbox.
resumed_pdf() {
    PUPPETEER_EXECUTABLE_PATH=$chromium "$resumed" export "$1" --theme jsonresume-theme-even \
        --output "$2" --puppeteer-arg=--no-sandbox
}
pdf_vocato=$(median_seconds "$pdf_runs" "$vocato" resume --home "$home" --drive A --person LARGEST --to pdf --out "$scratch/v.pdf")
pdf_resumed=$(median_seconds "$pdf_runs" resumed_pdf "$scratch/resume.json" "$scratch/r.pdf")
pdf_ratio=$(ratio "$pdf_resumed" "$pdf_vocato")
echo "pdf: vocato resume ${pdf_vocato}s, resumed export ${pdf_resumed}s:" \
    "${pdf_ratio}x (goal >= 5x: $(verdict "$pdf_ratio" 5 at_least))"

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
one_job=$(median_seconds "$runs" "$vocato" resume --home "$caseload" --all --to htm --out-dir "$scratch/out" --jobs 1)
four_jobs=$(median_seconds "$runs" "$vocato" resume --home "$caseload" --all --to htm --out-dir "$scratch/out" --jobs 4)
speed_up=$(ratio "$one_job" "$four_jobs")
echo "--all over 50 persons: 1 job ${one_job}s, 4 jobs ${four_jobs}s: speed-up ${speed_up}" \
    "(cores: $(nproc); goal >= 2.8 = 0.7 x 4 jobs: $(verdict "$speed_up" 2.8 at_least))"
# A home holds 50 persons at the most, so 1,000 cannot run in one --all. The
# start of a run (the program, the home's lock, the drives' recovery and
# listings) is timed on a home of five empty drives; 1,000 persons are that
# start once and the 50 persons' work twenty times over.
empty=$scratch/empty
mkdir -p "$empty"/{A,B,C,D,E}
printf 'system = %s\n' "$caseload/SYSTEM" >"$empty/vocato.conf"
for drive in A B C D E; do printf 'drive.%s = %s\n' "$drive" "$drive" >>"$empty/vocato.conf"; done
start=$(median_seconds "$runs" "$vocato" resume --home "$empty" --all --to htm --out-dir "$scratch/out" --jobs 1)
thousand_speed_up=$(awk -v s="$start" -v a="$one_job" -v b="$four_jobs" \
    'BEGIN { printf "%.1f", (s + 20 * (a - s)) / (s + 20 * (b - s)) }')
echo "--all over 1,000 persons (a start of ${start}s once, the 50 persons' work twenty times):" \
    "speed-up ${thousand_speed_up} at 4 jobs (goal >= 2.8: $(verdict "$thousand_speed_up" 2.8 at_least))"
peak_one=$(peak_kib "$vocato" resume --home "$caseload" --all --drive A --to htm --out-dir "$scratch/out" --jobs 4)
peak_all=$(peak_kib "$vocato" resume --home "$caseload" --all --to htm --out-dir "$scratch/out" --jobs 4)
peak_growth=$(ratio "$peak_all" "$peak_one")
echo "--all peak memory: 10 persons ${peak_one} KiB, 50 persons ${peak_all} KiB: ${peak_growth}x" \
    "(goal: no growth, <= 1.1x: $(verdict "$peak_growth" 1.1 at_most))"
