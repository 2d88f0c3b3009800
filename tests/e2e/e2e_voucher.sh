# A nine-digit voucher practice as a student runs it: log in with the mouse, keypad 6 and Enter
# opens 翰林提传票 on an empty database, which makes a book (Enter on the notice, Enter keeps the
# offered title); Tab from the book selector and Space tick "起始位" so the first group is face A, row 1, pages 1 to 20 and
# the second pages 21 to 40 of the same row; Enter starts, Enter leaves the turn-the-page notice.
# The numbers are read from the stored book and keyed on the keypad: the whole first group with
# "+", then in the second group one right number with "+" and one wrong with Enter. F4 stops,
# Enter on "再见" writes the history row, Esc returns to the menu.
source "${TALLVEX_E2E_LIB:-$(dirname "$0")/e2e_lib.sh}"

# Waits for a visible window matching the pattern that is not the given one (a message box
# carries the program's name, like the main menu still standing behind it); prints its id.
wait_other_window() {
    local pattern="$1" skip="$2" timeout="${3:-15}" id
    for _ in $(seq 1 $((timeout * 5))); do
        for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
            [ "$id" != "$skip" ] && { echo "$id"; return 0; }
        done
        sleep 0.2
    done
    return 1
}

e2e_setup
e2e_step "prepare the database"
e2e_sql "insert into 用户(姓名, 学号, 班级) values('王五', '2026003', '会计1');"

e2e_step "open the main menu"
e2e_start_program
e2e_numlock_on

e2e_step "log in"
e2e_login_first_user
sleep 0.5

e2e_step "open 翰林提传票 with keypad 6 and Enter"
e2e_focus "$E2E_MENU"
e2e_keys KP_6 KP_Enter

e2e_step "the empty database makes a book: Enter on the notice, Enter keeps the offered title"
NOTICE=$(wait_other_window '^Tallvex$' "$E2E_MENU" 15) || e2e_fail "no notice about the empty database"
e2e_focus "$NOTICE"
e2e_keys KP_Enter
NAMING=$(e2e_wait_window '^传票名$' 15) || e2e_fail "no question for the book's title"
e2e_focus "$NAMING"
e2e_keys KP_Enter
VOUCHER=$(e2e_wait_window '^翰林提传票$' 15) || e2e_fail "the voucher window did not open"
e2e_focus "$VOUCHER"

e2e_step "check the stored book"
BOOKS=$(e2e_sql "select count(*) from 数据块 where 类型 = 'dere';")
e2e_expect_equal "books of kind dere" 1 "$BOOKS"
TITLE=$(e2e_sql "select 标题 from 数据块 where 类型 = 'dere';")
[[ "$TITLE" == dere* ]] || e2e_fail "the offered title '$TITLE' does not start with the kind"
MADE=$(e2e_sql "select 生成时间 from 数据块 where 类型 = 'dere';")
[[ "$MADE" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] ||
    e2e_fail "generation time '$MADE' is not yyyy-mm-dd hh:mm:ss"
read -r -a NUMBERS <<<"$(e2e_sql "select 数据块 from 数据块 where 类型 = 'dere';")"
e2e_expect_equal "numbers in the book" 2000 "${#NUMBERS[@]}"

e2e_step "tick 起始位 from the keyboard (face A, row 1, page 1) and start with Enter"
# The settings panel opens with the book selector focused; the next row is 起始位.
e2e_keys Tab space
e2e_keys KP_Enter
TURN=$(e2e_wait_window '^提示$' 15) || e2e_fail "no notice to turn to the page"
e2e_focus "$TURN"
e2e_keys KP_Enter
e2e_wait_gone '^提示$' 10 || e2e_fail "the notice to turn to the page stayed open"
e2e_focus "$VOUCHER"

e2e_step "key the first group: face A, row 1, pages 1 to 20, each with +"
for ((k = 0; k < 20; k++)); do
    e2e_keypad_number "${NUMBERS[k]}"
    e2e_keys KP_Add
done

e2e_step "+ opens the second group (pages 21 to 40): one right with +, one wrong with Enter"
e2e_keys KP_Add
e2e_keypad_number "${NUMBERS[20]}"
e2e_keys KP_Add
# The book's number with one more digit is never the number itself.
e2e_keypad_number "${NUMBERS[21]}7"
e2e_keys KP_Enter
# Let the clock tick so the score and the time are taken.
sleep 1.5

e2e_stop_and_farewell

e2e_step "check the history row"
ROWS=$(e2e_sql "select count(*) from 历史记录;")
e2e_expect_equal "rows written" 1 "$ROWS"
ROW=$(e2e_sql "select 班级, 姓名, 考试形式, 模块, 考试范围, 考试难度, 评分标准, 持续时间, 对, 错, 成绩 from 历史记录;")
IFS='|' read -r CLASS NAME MODULE FORM RANGE LEVEL STANDARD DURATION RIGHT WRONG SCORE <<<"$ROW"
e2e_expect_equal "class" "会计1" "$CLASS"
e2e_expect_equal "name" "王五" "$NAME"
e2e_expect_equal "module" "翰林提传票" "$MODULE"
e2e_expect_equal "form" "练习" "$FORM"
e2e_expect_equal "range" "$TITLE" "$RANGE"
e2e_expect_equal "difficulty" "" "$LEVEL"
e2e_expect_equal "standard" "和120满160" "$STANDARD"
[[ "$DURATION" =~ ^[0-9]+:[0-9]+$ ]] || e2e_fail "duration '$DURATION' is not minutes:seconds"
echo "   ok: duration = $DURATION"
# 20 of the first group and the first of the second are right; the number ended with Enter is wrong.
e2e_expect_equal "right" 21 "$RIGHT"
e2e_expect_equal "wrong" 1 "$WRONG"
# Only the whole right group counts for the score (百分制 is off).
e2e_expect_equal "score" 20.0 "$SCORE"

e2e_step "Esc returns to the main menu"
e2e_focus "$VOUCHER"
e2e_keys Escape
e2e_wait_gone '^翰林提传票$' 10 || e2e_fail "the voucher window stayed open"
e2e_wait_window '^Tallvex$' 10 >/dev/null || e2e_fail "the main menu did not come back"
echo "PASS"
