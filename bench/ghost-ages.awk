# The headless clients' ghost ages and full packets over a window (bench/ded-clients): reads view files
# (tests/programs/HeadlessScript.h) and sums, over the views whose "clock" lies in [t0, t1], their "ages near" and
# "ages far" bins (counts of updates by the server ticks since the ghost's previous update, the last bin 64 and
# more), their "datagrams N full F" and their "update bits" (counts and state bits of soldiers' updates, other
# objects' and new ghosts'). Prints "near MEAN P95 COUNT far MEAN P95 COUNT full SHARE DATAGRAMS soldiers BYTES
# SHARE others BYTES SHARE new BYTES SHARE", the ages in milliseconds at 30 ticks a second (a 95th percentile in
# the last bin reads as its 64 ticks: at least), each kind's mean state bytes an update and its share of all the
# updates' bits, "-" where nothing was counted.
# Usage: awk -v t0=SECONDS -v t1=SECONDS -f bench/ghost-ages.awk VIEWS...
function stats(bins,   n, i, sum, seen, p95) {
    n = 0; sum = 0
    for (i = 0; i < 65; i++) { n += bins[i]; sum += bins[i] * i }
    if (n == 0) return "- - 0"
    seen = 0; p95 = 64
    for (i = 0; i < 65; i++) { seen += bins[i]; if (seen >= 0.95 * n) { p95 = i; break } }
    return sprintf("%.1f %.1f %d", sum / n * 1000 / 30, p95 * 1000 / 30, n)
}
function share(i,   total) {
    total = bits[1] + bits[3] + bits[5]
    if (bits[i - 1] + 0 == 0) return "- -"
    return sprintf("%.1f %.3f", bits[i] / 8 / bits[i - 1], bits[i] / total)
}
/^view / {
    clock = ""; split("", pendingNear); split("", pendingFar); split("", pendingBits); pendingData = 0; pendingFull = 0
}
/^clock / { clock = $2 }
/^ages near / { for (i = 3; i <= NF; i++) pendingNear[i - 3] = $i }
/^ages far / { for (i = 3; i <= NF; i++) pendingFar[i - 3] = $i }
/^datagrams / { pendingData = $2; pendingFull = $4 }
/^update bits / { for (i = 3; i <= NF; i++) pendingBits[i - 3] = $i }
/^end$/ {
    if (clock != "" && clock + 0 >= t0 + 0 && clock + 0 <= t1 + 0) {
        for (i in pendingNear) near[i] += pendingNear[i]
        for (i in pendingFar) far[i] += pendingFar[i]
        datagrams += pendingData; full += pendingFull
        for (i in pendingBits) bits[i] += pendingBits[i]
    }
}
END {
    printf "near %s far %s full %s %d soldiers %s others %s new %s\n", stats(near), stats(far),
        (datagrams > 0 ? sprintf("%.3f", full / datagrams) : "-"), datagrams, share(1), share(3), share(5)
}
