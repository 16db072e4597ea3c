# shellcheck shell=bash
# Helpers of the benchmark scripts, sourced by them (bash, with set -euo
# pipefail): a scratch folder, whole-process timings, ratios and the JSON
# Resume renderer `resumed` they compare against.

# Makes the scratch folder $scratch (under $TMPDIR, /tmp by default: a real
# disk, not tmpfs, on most machines), removed when the script exits.
make_scratch() {
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
}

# The command line $before_each, when set, runs before every timed run and
# is not timed (it is run by sh, as perf runs it too).
before_each=

# run_quietly CMD...: runs CMD without its output; stops the script with the
# command named when it fails.
run_quietly() {
    "$@" >/dev/null 2>&1 || { echo "failed (status $?): $*" >&2; exit 1; }
}

prepare_run() {
    if [[ -n $before_each ]]; then sh -c "$before_each"; fi
}

# median_seconds RUNS CMD...: the median wall time in seconds of RUNS runs of
# CMD after one warm-up run. The clock is bash's own, so no process is
# started inside the timed span.
median_seconds() {
    local runs=$1 i start end times=()
    shift
    prepare_run
    run_quietly "$@"
    for ((i = 0; i < runs; i++)); do
        prepare_run
        start=${EPOCHREALTIME/./}
        run_quietly "$@"
        end=${EPOCHREALTIME/./}
        times+=($((end - start)))
    done
    printf '%s\n' "${times[@]}" | sort -n |
        awk '{ t[NR] = $1 } END { printf "%.4f", t[int((NR + 1) / 2)] / 1e6 }'
}

# cpu_milliseconds RUNS CMD...: the mean CPU time (user + system, perf's
# task-clock of the process and its children) of one run of CMD in ms.
cpu_milliseconds() {
    local runs=$1
    shift
    prepare_run
    run_quietly "$@"
    # The disk settles first: the write-back of what the earlier figures
    # wrote would otherwise share the CPU with the runs measured here.
    sync
    perf stat -x, -e task-clock -r "$runs" -o "$scratch/perf.csv" \
        ${before_each:+--pre "$before_each"} -- "$@" >/dev/null 2>&1 ||
        { echo "failed under perf stat: $*" >&2; exit 1; }
    awk -F, '$3 ~ /^task-clock/ { printf "%.2f", $1 }' "$scratch/perf.csv"
}

# peak_kib CMD...: the peak resident memory of one run of CMD in KiB, as GNU
# time reads it. Linux carries ru_maxrss across fork and exec, so this is
# called from the script's own small shell, never from a large parent.
peak_kib() {
    prepare_run
    /usr/bin/time -f '%M' -o "$scratch/peak" "$@" >/dev/null 2>&1 ||
        { echo "failed: $*" >&2; exit 1; }
    tail -n 1 "$scratch/peak"
}

# system_calls CMD...: the system calls one run of CMD and its children make.
system_calls() {
    prepare_run
    strace -f -c -o "$scratch/strace" "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    awk '$NF == "total" { print $4 }' "$scratch/strace"
}

# ratio A B: A / B with one decimal.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }

# verdict VALUE GOAL at_least|at_most: "goal met" or "goal missed".
verdict() {
    awk -v v="$1" -v g="$2" -v how="$3" 'BEGIN {
        met = how == "at_least" ? v >= g : v <= g
        print met ? "goal met" : "goal missed" }'
}

# install_resumed [PACKAGE...]: installs resumed, the theme
# jsonresume-theme-even and PACKAGEs into $scratch/npm and sets $resumed.
# Chromium is never downloaded: a PDF export uses the system's.
install_resumed() {
    echo "installing resumed and jsonresume-theme-even $* into $scratch/npm ..."
    PUPPETEER_SKIP_DOWNLOAD=1 npm install --silent --no-audit --no-fund --prefix "$scratch/npm" \
        resumed jsonresume-theme-even "$@" >/dev/null
    resumed=$scratch/npm/node_modules/.bin/resumed
}

# resumed_render JSON HTML: the HTML of a JSON Resume document, by resumed.
resumed_render() {
    "$resumed" render "$1" --theme jsonresume-theme-even --output "$2"
}
