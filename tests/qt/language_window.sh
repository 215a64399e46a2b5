#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window in Simplified and Traditional Chinese, chosen by the system's language
# (LANG=zh_CN.UTF-8, LANG=zh_TW.UTF-8), and in Japanese, chosen by --lang ja (and by the setting, over
# the system's language): assistive tools hear the
# open button by its name in that language, the apply message is in that language, and the edit
# writes exactly the bytes the companion plans for it, as it does in English. Screenshots, half and
# full width in each language, go to $TV_SCREENSHOTS.
# Usage: language_window.sh APP MAKE_DEMO_SAVE CLI
set -u
source "$(dirname "$0")/road_helpers.sh"
app=$1 make_demo=$2 cli=$3
reader="$(dirname "$0")/accessible.py"

on_assistive_bus "$@"

# road LANGUAGE OPEN_NAME APPLIED [ARGUMENT...]: the road of one edit in the window started with the
# arguments; the open button must be called OPEN_NAME and the apply message read APPLIED.
road() {
    local language=$1 open_name=$2 applied=$3 heard message
    shift 3
    step "$language: the window, its open button and an apply"
    use_display
    save="$session_dir/$language.sav"
    "$make_demo" "$save" >/dev/null
    cp "$save" "$session_dir/before.sav"
    export XDG_DATA_HOME="$session_dir/data"
    start_app "$app" "$@"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    heard=$(/usr/bin/python3 "$reader" button-at $((X + 487 / 15)) $((Y + 427 / 15))) ||
        fail "$language: assistive tools found no open button."
    [ "$heard" = "$open_name" ] || fail "$language: the open button is called '$heard', not '$open_name'."
    screenshot "language-$language-half"

    open_save
    pick_entry 2467 990 1
    retype 2047 1507 2500
    click_at 1147 5947
    message=$(/usr/bin/python3 "$reader" message) || fail "$language: no message after apply."
    grep -qxF "$applied" <<<"$message" || fail "$language: the apply message reads '$message', not '$applied'."
    xdotool key Return
    sleep 0.5
    check_edit "$cli" "$session_dir/before.sav" "$save" --general "Tavrin Sadaharu" men=2500 || fail

    click_at 4027 427  # about: full width
    sleep 0.5
    screenshot "language-$language-full"
    echo "$language: open button '$heard', apply message '$applied'"
    end_session
    app_pid= session_pids=() session_dir=
}

# The settings' language wins over the system's.
setting_wins() {
    local heard
    step "the setting language=ja under LANG=zh_CN.UTF-8"
    use_display
    mkdir -p "$XDG_CONFIG_HOME/tavrin-velmor"
    printf '[General]\nlanguage=ja\n' >"$XDG_CONFIG_HOME/tavrin-velmor/tavrin-velmor.conf"
    start_app "$app"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    heard=$(/usr/bin/python3 "$reader" button-at $((X + 487 / 15)) $((Y + 427 / 15))) ||
        fail "assistive tools found no open button."
    [ "$heard" = "開く" ] || fail "With the setting language=ja the open button is called '$heard'."
    echo "setting language=ja: open button '$heard'"
}

LANG=zh_CN.UTF-8 LC_ALL= LANGUAGE= road zh_CN "打开" "成功"
LANG=zh_TW.UTF-8 LC_ALL= LANGUAGE= road zh_TW "開啟" "成功"
LANG=C.UTF-8 LC_ALL= LANGUAGE= road ja "開く" "成功しました。" --lang ja
LANG=zh_CN.UTF-8 LC_ALL= LANGUAGE= setting_wins
