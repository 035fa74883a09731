# Where the updates' bits go by the template of the object each replicates (bench/ded-clients): sums the "update
# kinds" lines of the views whose "clock" lies in [t0, t1] (tests/programs/GhostAges.h) over all clients and
# prints the `top` kinds with the most bits as "NAME SHARE BYTES" (share of all the updates' bits, mean state bytes
# an update), biggest first, on one line; "-" when nothing was counted.
# Usage: awk -v t0=SECONDS -v t1=SECONDS [-v top=N, default 4] -f bench/ghost-kinds.awk VIEWS...
/^view / { clock = ""; split("", pendingUpdates); split("", pendingBits) }
/^clock / { clock = $2 }
/^update kinds/ { for (i = 3; i + 2 <= NF; i += 3) { pendingUpdates[$i] += $(i + 1); pendingBits[$i] += $(i + 2) } }
/^end$/ {
    if (clock != "" && clock + 0 >= t0 + 0 && clock + 0 <= t1 + 0)
        for (k in pendingBits) { updates[k] += pendingUpdates[k]; bits[k] += pendingBits[k]; total += pendingBits[k] }
}
END {
    if (top == "") top = 4
    line = ""
    for (n = 0; n < top; n++) {
        best = ""
        for (k in bits) if (!(k in shown) && (best == "" || bits[k] > bits[best])) best = k
        if (best == "" || total == 0) break
        shown[best] = 1
        line = line sprintf("%s%s %.3f %.1f", line == "" ? "" : ", ", best, bits[best] / total,
            updates[best] > 0 ? bits[best] / 8 / updates[best] : 0)
    }
    print (line == "" ? "-" : line)
}
