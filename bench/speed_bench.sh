#!/usr/bin/env bash
# The speed figures of the program, each printed with its goal, measured on
# the largest history the forms allow (207 records) and, where a peer is
# named, side by side with the JSON Resume renderer `resumed` rendering the
# same person (its JSON Resume export) to HTML, whole process, wall time:
#   whole run       a headless run from the first screen to the exported
#                   NAME.RES (vocato.conf: export = res), the home in the
#                   scratch folder, against `resumed render`;
#   compose+export  the composition and the export to NAME.RES alone: the sum
#                   of the Google Benchmark real times of
#                   compose/composition_benchmark and output/export_benchmark,
#                   against `resumed render`; the whole process
#                   `vocato resume --to res` is printed beside it, no goal;
#   one entry       CPU time (user + system) of the same whole run for a
#                   person of one entry;
#   system calls    of the largest history's whole run, with its children;
#   1M keys         peak memory of a run of a script of a million keys;
#   save            a Save of the largest history with its syncs
#                   (history/save_benchmark, real time), as a new person's
#                   first Save and after every group was changed.
# Usage: bench/speed_bench.sh VOCATO_BINARY BENCHMARK_BUILD_DIR [RUNS]
#   e.g. taskset -c 2-14 bench/speed_bench.sh out/benchmark/vocato out/benchmark
# Needs node and npm (resumed and a theme are installed into a scratch
# folder), perf, strace, python3 and /usr/bin/time (GNU time).
set -euo pipefail
# shellcheck source=bench/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
vocato=$(realpath "$1")
build=$(realpath "$2")
runs=${3:-11}
cpu_runs=30
[[ -x $build/app/largest_history_person ]] ||
    { echo "no $build/app/largest_history_person: give the benchmark build's folder" >&2; exit 1; }
clock="2026-12-22 10:30:00"
make_scratch
# shellcheck disable=SC2119 # (no package beyond resumed and its theme)
install_resumed

# vocato_run HOME KEYS: a headless run of the keys KEYS in HOME.
vocato_run() { "$vocato" --home "$1" --keys "$2" --clock "$clock"; }

# A home with the largest history as the person LEE, made as
# app/headless_run_benchmark makes it: a first run makes the configuration
# and LEE, then the history is filed over LEE.
largest=$scratch/largest
printf '%s' '<Space><Enter><Enter><Enter>an<Enter>CS<Enter>Pat Q. Largest<Enter>LEE<Enter>CQ' \
    >"$scratch/first.keys"
run_quietly vocato_run "$largest" "$scratch/first.keys"
"$build/app/largest_history_person" "$largest/A" LEE
echo 'export = res' >>"$largest/vocato.conf"
# Person, catalogs, main menu, the standard résumé shown and exported as
# LEE.RES, Quit.
printf '%s' '<Space>CS<Enter>CPSUYCQYlee<Enter><Space>QQ' >"$scratch/largest.keys"
largest_res=$largest/A/LEE.RES
# The same content for resumed: the person's history as vocato exports it
# (the export names on standard error what JSON Resume cannot hold).
run_quietly "$vocato" export --home "$largest" --drive A --person LEE --out "$scratch/lee.json"

echo "scratch folder on $(stat -f -c %T "$scratch"), $(nproc) cores"

resumed_html=$(median_seconds "$runs" resumed_render "$scratch/lee.json" "$scratch/r.html")

before_each="rm -f $(printf %q "$largest_res")"
whole_run=$(median_seconds "$runs" vocato_run "$largest" "$scratch/largest.keys")
[[ -s $largest_res ]] || { echo "the whole run exported no LEE.RES" >&2; exit 1; }
whole_ratio=$(ratio "$resumed_html" "$whole_run")
echo "whole run to NAME.RES: vocato ${whole_run}s, resumed render ${resumed_html}s:" \
    "${whole_ratio}x (goal >= 20x: $(verdict "$whole_ratio" 20 at_least))"
before_each=

# benchmark_ms PROGRAM FILTER: "NAME MILLISECONDS" of each Google Benchmark of
# PROGRAM that FILTER matches, from its real time.
benchmark_ms() {
    "$1" --benchmark_filter="$2" --benchmark_out="$scratch/benchmark.json" \
        --benchmark_out_format=json >/dev/null 2>&1 || { echo "failed: $1" >&2; exit 1; }
    python3 - "$scratch/benchmark.json" <<'PY'
import json, sys
to_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
for run in json.load(open(sys.argv[1]))["benchmarks"]:
    if run.get("error_occurred"):
        sys.exit(f"{run['name']}: {run.get('error_message', 'failed')}")
    print(run["name"], f"{run['real_time'] * to_ms[run['time_unit']]:.3f}")
PY
}

compose_ms=$(benchmark_ms "$build/compose/composition_benchmark" '^compose_largest_history$' | awk '{ print $2 }')
export_ms=$(benchmark_ms "$build/output/export_benchmark" '^export_largest_resume$' | awk '{ print $2 }')
in_process=$(awk -v a="$compose_ms" -v b="$export_ms" 'BEGIN { printf "%.4f", (a + b) / 1000 }')
in_process_ratio=$(ratio "$resumed_html" "$in_process")
echo "composition + export (in process: composition ${compose_ms} ms + export ${export_ms} ms):" \
    "${in_process_ratio}x resumed render (goal >= 100x: $(verdict "$in_process_ratio" 100 at_least))"
resume_res=$(median_seconds "$runs" "$vocato" resume --home "$largest" --drive A --person LEE \
    --to res --out "$scratch/v.res")
echo "  beside it, whole process: vocato resume --to res ${resume_res}s:" \
    "$(ratio "$resumed_html" "$resume_res")x resumed render (no goal)"

# A person of one entry, imported after a first run that makes the
# configuration alone. With no former position, no school and no reference
# the composition asks to continue (1) and whether to show the references
# line (Y).
one=$scratch/one
printf '%s' '<Space><Enter><Enter><Enter>an<Enter>CQ' >"$scratch/configure.keys"
run_quietly vocato_run "$one" "$scratch/configure.keys"
cat >"$scratch/one.json" <<'JSON'
{"basics": {"name": "Pat Q. Single"},
 "work": [{"name": "Employer", "position": "Clerk", "startDate": "2020-01",
           "summary": "Filed and answered letters."}]}
JSON
run_quietly "$vocato" import --home "$one" --drive A --file "$scratch/one.json" --person ONE
echo 'export = res' >>"$one/vocato.conf"
printf '%s' '<Space>CS<Enter>CPSUY1Y<Enter>QYlee<Enter><Space>QQ' >"$scratch/one.keys"
before_each="rm -f $(printf %q "$one/A/LEE.RES")"
one_cpu=$(cpu_milliseconds "$cpu_runs" "$vocato" --home "$one" --keys "$scratch/one.keys" --clock "$clock")
[[ -s $one/A/LEE.RES ]] || { echo "the one-entry run exported no LEE.RES" >&2; exit 1; }
echo "one-entry person's whole run: ${one_cpu} ms CPU, mean of ${cpu_runs}" \
    "(goal <= 3 ms: $(verdict "$one_cpu" 3 at_most))"

before_each="rm -f $(printf %q "$largest_res")"
calls=$(system_calls "$vocato" --home "$largest" --keys "$scratch/largest.keys" --clock "$clock")
echo "system calls of the largest history's whole run: ${calls}" \
    "(goal <= 600: $(verdict "$calls" 600 at_most))"
before_each=

# A million keys moving the main menu's bar, then Quit.
{
    printf '%s\n' '<Space>CS<Enter>C'
    awk 'BEGIN { for (i = 0; i < 1000000; i++) print "<Down>" }'
    printf '%s\n' Q
} >"$scratch/million.keys"
million_kib=$(peak_kib "$vocato" --home "$one" --keys "$scratch/million.keys" --clock "$clock")
echo "a 1M-key script: peak memory ${million_kib} KiB" \
    "(goal <= 8192 KiB: $(verdict "$million_kib" 8192 at_most))"

benchmark_ms "$build/history/save_benchmark" '^save_largest' | while read -r name ms; do
    echo "Save of the largest history, ${name#save_largest_}: ${ms} ms" \
        "(goal <= 10 ms: $(verdict "$ms" 10 at_most))"
done
