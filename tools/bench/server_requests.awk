# Counts the wineserver requests of each device sheet in a request trace (wineserver -d1) of
# `store_bench --requests`: the requests of the thread that set a "zo-requests-begin SIDE"
# marker, up to its "zo-requests-end" marker. Prints per side the median count per sheet and the
# request kinds where the module's mean differs most from the bare platform's.
#   awk -f server_requests.awk trace
function median(side,    n, i, j, t, v) {
  n = runs[side]
  for (i = 1; i <= n; ++i) v[i] = count[side, i]
  for (i = 2; i <= n; ++i) {  # insertion sort: a handful of runs
    t = v[i]
    for (j = i - 1; j >= 1 && v[j] > t; --j) v[j + 1] = v[j]
    v[j + 1] = t
  }
  return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
/find_atom\( name=L"zo-requests-begin / {
  tid = substr($0, 1, index($0, ":") - 1)
  side = $0
  sub(/.*zo-requests-begin /, "", side)
  sub(/".*/, "", side)
  n = ++runs[side]
  count[side, n] = 0
  next
}
side != "" && index($0, tid ": ") == 1 {
  if ($0 ~ /find_atom\( name=L"zo-requests-end"/) { side = ""; next }
  if ($0 ~ /\) = / || $0 !~ /^[0-9a-f]+: [a-z_]+\(/) next
  kind = $2
  sub(/\(.*/, "", kind)
  ++count[side, runs[side]]
  if (side != "warm-up") { ++kinds[side, kind]; seen[kind] = 1 }
}
END {
  if (!runs["module"] || !runs["bare"] || !runs["bare2"]) { print "no marked sheets in the trace" > "/dev/stderr"; exit 1 }
  m = median("module"); b = median("bare"); b2 = median("bare2")
  printf "requests\tdevice sheet, 8 pages: wineserver requests per sheet (median)\t%d\t%d\t%.3f\t1.02\n", m, b, b ? m / b : 0
  printf "requests-noise\tbare vs bare, same rotation: wineserver requests per sheet\t%d\t%d\t%.3f\n", b, b2, b2 ? b / b2 : 0
  for (k in seen) {
    d = kinds["module", k] / runs["module"] - (kinds["bare", k] + kinds["bare2", k]) / (runs["bare"] + runs["bare2"])
    if (d >= 2 || d <= -2) printf "requests-kind\t%s\t%+.0f\n", k, d
  }
}
