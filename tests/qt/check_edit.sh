# Sourced by the real-window scripts. check_edit CLI BEFORE SAVE WHO... FIELD=VALUE...: the bytes
# SAVE changed since BEFORE must be exactly those the companion plans for the same edit of BEFORE
# (e.g. --general "Tavrin Sadaharu" men=2500). On success BEFORE becomes a copy of SAVE.
check_edit() {
    local cli=$1 before=$2 save=$3
    shift 3
    local expected changed want word pos rest hex i old
    expected=$("$cli" set "$before" "$@" --dry-run) || {
        echo "The companion could not plan $*."
        return 1
    }
    want=""
    while read -r word pos rest; do
        [ "$word" = write ] || continue
        pos=${pos%:}
        old=(${rest%% ->*})
        i=0
        for hex in ${rest#*-> }; do
            # A written byte equal to the one before is no change cmp can see.
            [ "${old[$i]}" = "$hex" ] || want+="$((pos + i)):$(printf '%o' $((16#$hex))) "
            i=$((i + 1))
        done
    done <<<"$expected"
    # cmp -l lists each differing byte as: position, old octal, new octal.
    changed=$(cmp -l "$before" "$save" | awk '{printf "%s:%s ", $1, $3}')
    if [ -z "$want" ] || [ "$changed" != "$want" ]; then
        echo "$*: changed bytes '$changed', expected '$want'."
        return 1
    fi
    echo "$*: wrote exactly $changed"
    cp "$save" "$before"
}
