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

# A fresh program with one user (name, student number, class), logged in with the mouse: the
# main menu waits for a module key. Further SQL, if given, prepares the database before the
# program starts. The user's name and class are kept in E2E_USER_NAME and E2E_USER_CLASS.
e2e_start_logged_in() {
    E2E_USER_NAME="$1"
    E2E_USER_CLASS="$3"
    e2e_setup
    e2e_step "prepare the database"
    e2e_sql "insert into 用户(姓名, 学号, 班级) values('$1', '$2', '$3');"
    e2e_expect_equal "users" 1 "$(e2e_sql "select count(*) from 用户;")"
    [ -z "${4:-}" ] || e2e_sql "$4"
    e2e_step "open the main menu"
    e2e_start_program
    e2e_numlock_on
    e2e_step "log in"
    e2e_login_first_user
    sleep 0.5
}

# Waits for a visible window matching the pattern that is not the given one (a message box
# carries the program's name, like the main menu still standing behind it); prints its id.
e2e_wait_other_window() {
    local pattern="$1" skip="$2" timeout="${3:-15}" id
    for _ in $(seq 1 $((timeout * 5))); do
        for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
            [ "$id" != "$skip" ] && { echo "$id"; return 0; }
        done
        sleep 0.2
    done
    return 1
}

# Opens a voucher trainer from the menu on a database without books of its kind, which makes
# one: Enter on the notice, Enter keeps the offered title. Checks the stored book and sets
# VOUCHER (the trainer's window), BOOK_TITLE and BOOK (its numbers in stored order).
e2e_open_voucher_with_new_book() {
    local menu_key="$1" caption="$2" kind="$3" count="$4" notice naming made
    e2e_step "open $caption with keypad $menu_key and Enter"
    e2e_focus "$E2E_MENU"
    e2e_keys "KP_$menu_key" KP_Enter

    e2e_step "the empty database makes a book: Enter on the notice, Enter keeps the offered title"
    notice=$(e2e_wait_other_window '^Tallvex$' "$E2E_MENU" 15) || e2e_fail "no notice about the empty database"
    e2e_focus "$notice"
    e2e_keys KP_Enter
    naming=$(e2e_wait_window '^传票名$' 15) || e2e_fail "no question for the book's title"
    e2e_focus "$naming"
    e2e_keys KP_Enter
    VOUCHER=$(e2e_wait_window "^$caption\$" 15) || e2e_fail "the voucher window did not open"
    e2e_focus "$VOUCHER"

    e2e_step "check the stored book"
    e2e_expect_equal "books of kind $kind" 1 "$(e2e_sql "select count(*) from 数据块 where 类型 = '$kind';")"
    BOOK_TITLE=$(e2e_sql "select 标题 from 数据块 where 类型 = '$kind';")
    [[ "$BOOK_TITLE" == "$kind"* ]] || e2e_fail "the offered title '$BOOK_TITLE' does not start with the kind"
    made=$(e2e_sql "select 生成时间 from 数据块 where 类型 = '$kind';")
    [[ "$made" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] ||
        e2e_fail "generation time '$made' is not yyyy-mm-dd hh:mm:ss"
    read -r -a BOOK <<<"$(e2e_sql "select 数据块 from 数据块 where 类型 = '$kind';")"
    e2e_expect_equal "numbers in the book" "$count" "${#BOOK[@]}"
}

# On the voucher trainer's settings panel (the book selector has the focus): ticks the start
# position from the keyboard, which keeps the fields' first row and page, and starts with
# Enter; Enter then leaves the notice to turn to the page.
e2e_start_voucher_at_first_page() {
    e2e_step "tick the start position from the keyboard and start with Enter"
    e2e_keys Tab space
    e2e_keys KP_Enter
    local turn
    turn=$(e2e_wait_window '^提示$' 15) || e2e_fail "no notice to turn to the page"
    e2e_focus "$turn"
    e2e_keys KP_Enter
    e2e_wait_gone '^提示$' 10 || e2e_fail "the notice to turn to the page stayed open"
    e2e_focus "$VOUCHER"
}

# Checks the one history row of a voucher practice on the book BOOK_TITLE, then returns to the
# main menu with Esc.
e2e_expect_voucher_history() {
    local caption="$1" right="$2" wrong="$3" score="$4" row
    e2e_step "check the history row"
    e2e_expect_equal "rows written" 1 "$(e2e_sql "select count(*) from 历史记录;")"
    row=$(e2e_sql "select 班级, 姓名, 考试形式, 模块, 考试范围, 考试难度, 评分标准, 持续时间, 对, 错, 成绩 from 历史记录;")
    IFS='|' read -r CLASS NAME MODULE FORM RANGE LEVEL STANDARD DURATION RIGHT WRONG SCORE <<<"$row"
    e2e_expect_equal "class" "$E2E_USER_CLASS" "$CLASS"
    e2e_expect_equal "name" "$E2E_USER_NAME" "$NAME"
    e2e_expect_equal "module" "$caption" "$MODULE"
    e2e_expect_equal "form" "练习" "$FORM"
    e2e_expect_equal "range" "$BOOK_TITLE" "$RANGE"
    e2e_expect_equal "difficulty" "" "$LEVEL"
    e2e_expect_equal "standard" "和120满160" "$STANDARD"
    [[ "$DURATION" =~ ^[0-9]+:[0-9]+$ ]] || e2e_fail "duration '$DURATION' is not minutes:seconds"
    echo "   ok: duration = $DURATION"
    e2e_expect_equal "right" "$right" "$RIGHT"
    e2e_expect_equal "wrong" "$wrong" "$WRONG"
    e2e_expect_equal "score" "$score" "$SCORE"

    e2e_step "Esc returns to the main menu"
    e2e_focus "$VOUCHER"
    e2e_keys Escape
    e2e_wait_gone "^$caption\$" 10 || e2e_fail "the voucher window stayed open"
    e2e_wait_window '^Tallvex$' 10 >/dev/null || e2e_fail "the main menu did not come back"
}

e2e_expect_equal() {
    local what="$1" expected="$2" actual="$3"
    [ "$expected" = "$actual" ] || e2e_fail "$what: expected '$expected', got '$actual'"
    echo "   ok: $what = $actual"
}
