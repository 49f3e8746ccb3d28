# Timing helpers for the bench scripts (sourced, POSIX sh).

# median_us ROUNDS COUNT CMD...: the median of the microseconds a run of CMD
# takes as a whole process (its output thrown away), over ROUNDS x COUNT runs
# in a row, each started directly (no shell in between); $build is the build
# folder, whose bench/process_timer does the timing.
median_us() {
    "$build/bench/process_timer" "$@"
}

# peak_kib CMD...: the largest resident size of one run of CMD, in KiB.
peak_kib() {
    /usr/bin/time -f %M "$@" 2>&1 > /dev/null | tail -n 1
}

# ratio A B: A / B with two decimals.
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}
