# The headless clients' ghost ages and full packets over a window (bench/ded-clients): reads view files
# (tests/programs/HeadlessScript.h) and sums, over the views whose "clock" lies in [t0, t1], their "ages near" and
# "ages far" bins (counts of updates by the server ticks since the ghost's previous update, the last bin 64 and
# more) and their "datagrams N full F". Prints "near MEAN P95 COUNT far MEAN P95 COUNT full SHARE DATAGRAMS", the
# ages in milliseconds at 30 ticks a second (a 95th percentile in the last bin reads as its 64 ticks: at least),
# "-" where nothing was counted.
# Usage: awk -v t0=SECONDS -v t1=SECONDS -f bench/ghost-ages.awk VIEWS...
function stats(bins,   n, i, sum, seen, p95) {
    n = 0; sum = 0
    for (i = 0; i < 65; i++) { n += bins[i]; sum += bins[i] * i }
    if (n == 0) return "- - 0"
    seen = 0; p95 = 64
    for (i = 0; i < 65; i++) { seen += bins[i]; if (seen >= 0.95 * n) { p95 = i; break } }
    return sprintf("%.1f %.1f %d", sum / n * 1000 / 30, p95 * 1000 / 30, n)
}
/^view / { clock = ""; split("", pendingNear); split("", pendingFar); pendingData = 0; pendingFull = 0 }
/^clock / { clock = $2 }
/^ages near / { for (i = 3; i <= NF; i++) pendingNear[i - 3] = $i }
/^ages far / { for (i = 3; i <= NF; i++) pendingFar[i - 3] = $i }
/^datagrams / { pendingData = $2; pendingFull = $4 }
/^end$/ {
    if (clock != "" && clock + 0 >= t0 + 0 && clock + 0 <= t1 + 0) {
        for (i in pendingNear) near[i] += pendingNear[i]
        for (i in pendingFar) far[i] += pendingFar[i]
        datagrams += pendingData; full += pendingFull
    }
}
END {
    printf "near %s far %s full %s %d\n", stats(near), stats(far),
        (datagrams > 0 ? sprintf("%.3f", full / datagrams) : "-"), datagrams
}
