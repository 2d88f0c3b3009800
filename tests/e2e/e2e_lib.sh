# Shared steps for the end-to-end scripts (tests/e2e/e2e_<module>.sh; CMakeLists.txt registers
# every such script with ctest and runs it under `xvfb-run -a`). A script looks like:
#
#   source "${TALLVEX_E2E_LIB:-$(dirname "$0")/e2e_lib.sh}"
#   e2e_setup                                   # fresh copy of the program folder and database
#   e2e_insert "insert into 用户(姓名, 学号, 班级) values('李四', '2026001', '会计3');"
#   e2e_start_program && e2e_numlock_on         # main menu up; keypad keys arrive as digits
#   e2e_login_first_user                        # the first login entry, then "确定", by mouse
#   e2e_focus "$E2E_MENU"; e2e_keys KP_1 KP_Enter
#   WIN=$(e2e_wait_window '^打地鼠$' 15) || e2e_fail "no window"; e2e_focus "$WIN"
#   e2e_keypad_number 12.5; e2e_keys KP_Add
#   e2e_stop_and_farewell "$WIN"                # F4, Enter on "再见", the history row written
#   e2e_expect_sql "rows" 1 "select count(*) from 历史记录;"
#
# Keys reach the program in order; what a later step needs the program to have done (a window,
# the announcement panel, a row in the database) is polled for with a time-out rather than
# waited for a fixed time, so a slow machine makes a run slower, not red.
#
# e2e_cleanup runs on exit and ends the program. Needs TALLVEX_PROGRAM_DIR (the built program
# folder), TALLVEX_INITDB (the database initialiser), an X display, xdotool, sqlcipher and
# ImageMagick's import.
set -u

E2E_KEY="pravelumondski"
E2E_DIR=""
E2E_PID=""
E2E_STEP="start"
E2E_STUTTER_PID=""

e2e_fail() {
    echo "FAIL at step '$E2E_STEP': $*" >&2
    if [ -n "$E2E_DIR" ] && command -v import >/dev/null 2>&1; then
        import -window root "$E2E_DIR/failure.png" 2>/dev/null && echo "screen saved to $E2E_DIR/failure.png" >&2
        E2E_KEEP=1
    fi
    exit 1
}

# The seconds since the script started tell, in a log, which step a slow or stuck run was on.
e2e_step() { E2E_STEP="$1"; echo "-- [${SECONDS}s] $1"; }

e2e_cleanup() {
    if [ -n "$E2E_STUTTER_PID" ]; then
        kill "$E2E_STUTTER_PID" 2>/dev/null
        wait "$E2E_STUTTER_PID" 2>/dev/null
        kill -CONT "$E2E_PID" 2>/dev/null
    fi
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

# Runs SQL on the program's database; prints the result rows ("|" between columns). Any error
# (a failed insert, a wrong key) fails the script: a set-up step that did not happen must not let
# the test go on against the wrong data. Inside $(...) the failure ends only the subshell, so
# callers there add `|| e2e_fail ...`. A lock held by the program is waited for.
e2e_sql() {
    local out rc
    out=$(printf ".timeout 5000\nPRAGMA key='%s';\n%s\n" "$E2E_KEY" "$1" | sqlcipher -bail "$E2E_DB" 2>&1)
    rc=$?
    [ "$rc" -eq 0 ] || e2e_fail "SQL failed ($rc): $1: $out"
    printf '%s\n' "$out" | sed '/^ok$/d'
}

# Inserts one row and checks that exactly one row went in.
e2e_insert() {
    local changed
    changed=$(e2e_sql "$1
select changes();") || e2e_fail "insert failed: $1"
    [ "$changed" = 1 ] || e2e_fail "insert changed '$changed' rows: $1"
}

# The database file's modification time and size, or nothing while a write is under way (its
# journal exists).
e2e_db_stamp() {
    [ -e "$E2E_DB-journal" ] || stat -c '%y %s' "$E2E_DB"
}

# Remembers the database file as it is before a step that makes the program write: the next
# e2e_wait_sql reads only once the file has changed. A reader's lock taken just as the program
# commits can make the program's write fail, so the file is not read while nothing was written.
e2e_db_mark() {
    e2e_db_stamp >"$E2E_DIR/db.mark"
}

# Polls a query until it prints the expected text or the time-out (seconds, default 10) runs
# out; prints what it read last and returns 1 on time-out. After e2e_db_mark the database is
# read again only when its file has changed since the last read.
e2e_wait_sql() {
    local query="$1" expected="$2" timeout="${3:-10}" actual="" stamp seen=NONE deadline
    [ -f "$E2E_DIR/db.mark" ] && seen=$(cat "$E2E_DIR/db.mark")
    deadline=$((SECONDS + timeout))
    while :; do
        stamp=$(e2e_db_stamp)
        if [ -n "$stamp" ] && [ "$stamp" != "$seen" ]; then
            seen="$stamp"
            actual=$(e2e_sql "$query") || return 1
            [ "$actual" = "$expected" ] && break
        fi
        [ "$SECONDS" -ge "$deadline" ] && { echo "$actual"; return 1; }
        sleep 0.1
    done
    rm -f "$E2E_DIR/db.mark"
    echo "$actual"
}

# Like e2e_expect_equal on a query's result, once the program has had time to write it.
e2e_expect_sql() {
    local what="$1" expected="$2" query="$3" timeout="${4:-10}"
    e2e_expect_equal "$what" "$expected" "$(e2e_wait_sql "$query" "$expected" "$timeout")"
}

# Waits until a window whose name matches the anchored pattern shows; prints its id. A window
# id given as third argument is passed over (a message box carries the program's name, like
# the main menu still standing behind it).
e2e_wait_window() {
    local pattern="$1" timeout="${2:-20}" skip="${3:-}" id deadline
    deadline=$((SECONDS + timeout))
    while :; do
        for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
            [ "$id" != "$skip" ] && { echo "$id"; return 0; }
        done
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.2
    done
}

# Waits until no visible window matches the pattern.
e2e_wait_gone() {
    local pattern="$1" timeout="${2:-10}" deadline
    deadline=$((SECONDS + timeout))
    while xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.2
    done
}

# The announcement panel (pause, level and end panels) is a 440 x 300 box with a dark 2-pixel
# frame, centred in its window. It is a child widget, not an X window, so it is recognised on
# the screen: on the window's middle row its two frame edges are dark and the margins just
# inside them show the panel's light grey face, which neither the field nor the grid does.
E2E_PANEL_WIDTH=440

# Prints the colours of a window's pixels on row dy from column dx, "r,g,b" one a line.
e2e_pixels() {
    local id="$1" dx="$2" dy="$3" width="$4"
    timeout 10 import -window "$id" -crop "${width}x1+${dx}+${dy}" -depth 8 txt:- 2>/dev/null |
        sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

e2e_panel_shown() {
    local id="$1" left pixels
    eval "$(xdotool getwindowgeometry --shell "$id")"
    left=$(((WIDTH - E2E_PANEL_WIDTH) / 2))
    mapfile -t pixels < <(e2e_pixels "$id" "$left" $((HEIGHT / 2)) "$E2E_PANEL_WIDTH")
    [ "${#pixels[@]}" -eq "$E2E_PANEL_WIDTH" ] || return 1
    printf '%s\n' "${pixels[0]}" "${pixels[8]}" "${pixels[E2E_PANEL_WIDTH - 9]}" "${pixels[E2E_PANEL_WIDTH - 1]}" |
        awk -F, '{ s = $1 + $2 + $3; grey = $1 == $2 && $2 == $3 }
                 NR == 1 || NR == 4 { if (s > 150) bad = 1 }
                 NR == 2 || NR == 3 { if (!grey || $1 < 200) bad = 1 }
                 END { exit bad }'
}

# Waits until the window shows its announcement panel.
e2e_wait_panel() {
    local id="$1" timeout="${2:-10}" deadline
    deadline=$((SECONDS + timeout))
    until e2e_panel_shown "$id"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.2
    done
}

# With E2E_STUTTER="STOP RUN" (seconds) the program is frozen for STOP of every STOP + RUN
# seconds once its menu shows, as on a machine too busy to give it the processor: a script that
# waits fixed times instead of polling fails under it.
e2e_start_program() {
    (cd "$E2E_DIR/Tallvex" && exec ./tallvex >"$E2E_DIR/program.log" 2>&1) &
    E2E_PID=$!
    E2E_MENU=$(e2e_wait_window '^Tallvex$' 30) || e2e_fail "the main menu did not open"
    if [ -n "${E2E_STUTTER:-}" ]; then
        local frozen running
        read -r frozen running <<<"$E2E_STUTTER"
        (
            trap 'kill -CONT "$E2E_PID" 2>/dev/null; exit 0' TERM
            while kill -STOP "$E2E_PID" 2>/dev/null; do
                sleep "$frozen"
                kill -CONT "$E2E_PID" 2>/dev/null
                sleep "$running"
            done
        ) &
        E2E_STUTTER_PID=$!
    fi
}

# Gives a window the keyboard (there is no window manager) and puts the pointer on it.
e2e_focus() {
    local id="$1"
    # --sync waits for the focus to arrive; it must not wait for ever.
    timeout 5 xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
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

# Ends the run of the window with F4 and leaves the end panel with Enter on "再见", which writes
# the history row; returns once the row is in the database.
e2e_stop_and_farewell() {
    local id="$1" rows
    e2e_step "stop with F4 and leave the end panel with Enter"
    rows=$(e2e_sql "select count(*) from 历史记录;") || e2e_fail "cannot count the history rows"
    ! e2e_panel_shown "$id" || e2e_fail "a panel stands over the run before F4"
    e2e_keys F4
    e2e_wait_panel "$id" 10 || e2e_fail "no end panel after F4"
    e2e_db_mark
    e2e_keys KP_Enter
    e2e_wait_sql "select count(*) from 历史记录;" $((rows + 1)) 10 >/dev/null ||
        e2e_fail "no history row after 再见"
}

# Logs the first user of the login list in with the mouse: the entry, then "确定".
# The positions are those of the main menu's login panel.
e2e_login_first_user() {
    e2e_focus "$E2E_MENU"
    e2e_click "$E2E_MENU" 490 157
    e2e_click "$E2E_MENU" 484 403
}

# Opens the history viewer with a click on menu item 9 "历史记录(9)" (the mouse is the only way to
# it); sets VIEWER.
e2e_open_history() {
    e2e_focus "$E2E_MENU"
    e2e_click "$E2E_MENU" 690 302
    VIEWER=$(e2e_wait_window '^历史记录查询$' 10) || e2e_fail "the history viewer did not open"
    e2e_focus "$VIEWER"
}

# A fresh program with one user (name, student number, class), logged in with the mouse: the
# main menu waits for a module key. Further inserts, if given, prepare the database before the
# program starts. The user's name and class are kept in E2E_USER_NAME and E2E_USER_CLASS.
e2e_start_logged_in() {
    E2E_USER_NAME="$1"
    E2E_USER_CLASS="$3"
    e2e_setup
    e2e_step "prepare the database"
    e2e_insert "insert into 用户(姓名, 学号, 班级) values('$1', '$2', '$3');"
    local extra
    for extra in "${@:4}"; do
        e2e_insert "$extra"
    done
    e2e_step "open the main menu"
    e2e_start_program
    e2e_numlock_on
    e2e_step "log in"
    e2e_login_first_user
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
    notice=$(e2e_wait_window '^Tallvex$' 15 "$E2E_MENU") || e2e_fail "no notice about the empty database"
    e2e_focus "$notice"
    e2e_keys KP_Enter
    naming=$(e2e_wait_window '^传票名$' 15) || e2e_fail "no question for the book's title"
    e2e_focus "$naming"
    e2e_keys KP_Enter
    VOUCHER=$(e2e_wait_window "^$caption\$" 15) || e2e_fail "the voucher window did not open"
    e2e_focus "$VOUCHER"

    e2e_step "check the stored book"
    e2e_expect_sql "books of kind $kind" 1 "select count(*) from 数据块 where 类型 = '$kind';"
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
    e2e_expect_sql "rows written" 1 "select count(*) from 历史记录;"
    row=$(e2e_sql "select 班级, 姓名, 考试形式, 模块, 考试范围, 考试难度, 评分标准, 持续时间, 对, 错, 成绩 from 历史记录;") ||
        e2e_fail "cannot read the history row"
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
