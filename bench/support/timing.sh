# Timing helpers for the bench scripts (sourced, POSIX sh).

now_ns() { date +%s%N; }

# per_run_us COUNT CMD...: microseconds a run of CMD takes as a whole process
# (its output thrown away), from COUNT runs in a row, so that the cost of
# reading the clock is spread over them.
per_run_us() {
    count=$1
    shift
    start=$(now_ns)
    i=0
    while [ "$i" -lt "$count" ]; do
        "$@" > /dev/null
        i=$((i + 1))
    done
    echo $(( ($(now_ns) - start) / count / 1000 ))
}

# median_us ROUNDS COUNT CMD...: the median of ROUNDS figures of per_run_us.
median_us() {
    rounds=$1
    shift
    r=0
    figures=""
    while [ "$r" -lt "$rounds" ]; do
        figures="$figures $(per_run_us "$@")"
        r=$((r + 1))
    done
    echo $figures | tr ' ' '\n' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# peak_kib CMD...: the largest resident size of one run of CMD, in KiB.
peak_kib() {
    /usr/bin/time -f %M "$@" 2>&1 > /dev/null | tail -n 1
}

# ratio A B: A / B with two decimals.
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}
