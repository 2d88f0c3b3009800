# Shared steps for the end-to-end scripts (tests/e2e/e2e_<module>.sh; CMakeLists.txt registers
# every such script with ctest and runs it under `xvfb-run -a`). A script looks like:
#
#   source "${TALLVEX_E2E_LIB:-$(dirname "$0")/e2e_lib.sh}"
#   e2e_setup                                   # fresh copy of the program folder and database
#   e2e_sql "insert into 用户(姓名, 学号, 班级) values('李四', '2026001', '会计3');"
#   e2e_start_program && e2e_numlock_on         # main menu up; keypad keys arrive as digits
#   e2e_login_first_user                        # the first login entry, then "确定", by mouse
#   e2e_focus "$E2E_MENU"; e2e_keys KP_1 KP_Enter
#   WIN=$(e2e_wait_window '^打地鼠$' 15) || e2e_fail "no window"; e2e_focus "$WIN"
#   e2e_keypad_number 12.5; e2e_keys KP_Add F4 KP_Enter
#   e2e_expect_equal "rows" 1 "$(e2e_sql 'select count(*) from 历史记录;')"
#
# e2e_cleanup runs on exit and ends the program. Needs TALLVEX_PROGRAM_DIR (the built program
# folder), TALLVEX_INITDB (the database initialiser) and an X display.
set -u

E2E_KEY="pravelumondski"
E2E_DIR=""
E2E_PID=""
E2E_STEP="start"

e2e_fail() {
    echo "FAIL at step '$E2E_STEP': $*" >&2
    if [ -n "$E2E_DIR" ] && command -v import >/dev/null 2>&1; then
        import -window root "$E2E_DIR/failure.png" 2>/dev/null && echo "screen saved to $E2E_DIR/failure.png" >&2
        E2E_KEEP=1
    fi
    exit 1
}

e2e_step() { E2E_STEP="$1"; echo "-- $1"; }

e2e_cleanup() {
    if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then
        # Give the program a moment to end, then make sure.
        kill "$E2E_PID" 2>/dev/null
        for _ in $(seq 1 15); do
            kill -0 "$E2E_PID" 2>/dev/null || break
            sleep 0.2
        done
        kill -9 "$E2E_PID" 2>/dev/null
        wait "$E2E_PID" 2>/dev/null
    fi
    if [ -n "$E2E_DIR" ] && [ -z "${E2E_KEEP:-}" ]; then
        rm -rf "$E2E_DIR"
    fi
}

# A fresh copy of the program folder with a new database.
e2e_setup() {
    trap e2e_cleanup EXIT
    [ -n "${DISPLAY:-}" ] || e2e_fail "no X display"
    [ -x "$TALLVEX_PROGRAM_DIR/tallvex" ] || e2e_fail "no program in $TALLVEX_PROGRAM_DIR"
    E2E_DIR=$(mktemp -d /tmp/tallvex-e2e.XXXXXX)
    cp -r "$TALLVEX_PROGRAM_DIR" "$E2E_DIR/Tallvex"
    rm -f "$E2E_DIR/Tallvex/db/StCkDb.vmk"
    "$TALLVEX_INITDB" "$E2E_DIR/Tallvex" >/dev/null || e2e_fail "database initialiser failed"
    export E2E_DB="$E2E_DIR/Tallvex/db/StCkDb.vmk"
}

# Runs SQL on the program's database; prints the result rows ("|" between columns).
e2e_sql() {
    printf "PRAGMA key='%s';\n%s\n" "$E2E_KEY" "$1" | sqlcipher "$E2E_DB" | sed '/^ok$/d'
}

# Waits until a window whose name matches the anchored pattern shows; prints its id.
e2e_wait_window() {
    local pattern="$1" timeout="${2:-20}" id=""
    for _ in $(seq 1 $((timeout * 5))); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
    done
    return 1
}

# Waits until no visible window matches the pattern.
e2e_wait_gone() {
    local pattern="$1" timeout="${2:-10}"
    for _ in $(seq 1 $((timeout * 5))); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}

e2e_start_program() {
    (cd "$E2E_DIR/Tallvex" && exec ./tallvex >"$E2E_DIR/program.log" 2>&1) &
    E2E_PID=$!
    E2E_MENU=$(e2e_wait_window '^Tallvex$' 30) || e2e_fail "the main menu did not open"
}

# Gives a window the keyboard (there is no window manager) and puts the pointer on it.
e2e_focus() {
    local id="$1"
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    eval "$(xdotool getwindowgeometry --shell "$id")"
    xdotool mousemove $((X + 20)) $((Y + 20))
    sleep 0.2
}

# Clicks at a position relative to the window's top-left corner.
e2e_click() {
    local id="$1" dx="$2" dy="$3"
    eval "$(xdotool getwindowgeometry --shell "$id")"
    xdotool mousemove $((X + dx)) $((Y + dy)) click 1
    sleep 0.3
}

# Keys with a short pause after each, so every key is handled before the next arrives.
e2e_keys() {
    local k
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.12
    done
}

# Types a number on the numeric keypad: "4567.5" → KP_4 KP_5 KP_6 KP_7 KP_Decimal KP_5.
e2e_keypad_number() {
    local text="$1" i c
    for ((i = 0; i < ${#text}; i++)); do
        c="${text:i:1}"
        if [ "$c" = "." ]; then e2e_keys KP_Decimal; else e2e_keys "KP_$c"; fi
    done
}

# Switches Num Lock on once: keypad keys must arrive as digits, not as navigation keys.
e2e_numlock_on() {
    xdotool key Num_Lock
    sleep 0.2
}

# Logs the first user of the login list in with the mouse: the entry, then "确定".
# The positions are those of the main menu's login panel.
# Ends the run with F4 and leaves the end panel with Enter on "再见", which writes the history row.
e2e_stop_and_farewell() {
    e2e_step "stop with F4 and leave the end panel with Enter"
    e2e_keys F4
    sleep 0.3
    e2e_keys KP_Enter
    sleep 0.5
}

e2e_login_first_user() {
    e2e_focus "$E2E_MENU"
    e2e_click "$E2E_MENU" 490 157
    e2e_click "$E2E_MENU" 484 403
}

e2e_expect_equal() {
    local what="$1" expected="$2" actual="$3"
    [ "$expected" = "$actual" ] || e2e_fail "$what: expected '$expected', got '$actual'"
    echo "   ok: $what = $actual"
}
