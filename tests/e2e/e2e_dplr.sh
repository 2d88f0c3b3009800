# A screen-to-screen practice as a student runs it: log in with the mouse, keypad 5 and Enter
# opens 对屏录入, Down picks 随机数据快 (one stored block, so its text is known), the background
# becomes 白色 and Enter starts;
# the first page is retyped on the keypad with one mistake corrected with "-" and one left
# standing, the second page is begun, F4 stops, Enter on "再见" writes the history row, Esc
# returns to the menu.
source "${TALLVEX_E2E_LIB:-$(dirname "$0")/e2e_lib.sh}"

# The block: "123 4567.5 89 " over and over, 570 characters, so page 1 holds its first 560
# characters and page 2 the last 10.
UNIT="123 4567.5 89 "
TEXT=""
while [ ${#TEXT} -lt 570 ]; do TEXT="$TEXT$UNIT"; done
TEXT="${TEXT:0:570}"

e2e_start_logged_in "王五" "2026003" "会计2" \
    "insert into 数据块(类型, 标题, 数据块, 生成时间, 密码) values('台帐', '对屏练习', '$TEXT', '', '');"

# The keypad key for one character of the text: a space is typed with "+".
kp_key() {
    case "$1" in
    " ") echo KP_Add ;;
    ".") echo KP_Decimal ;;
    *) echo "KP_$1" ;;
    esac
}
# Types characters FROM to TO-1 of the text in batches, a short delay between keys.
type_text() {
    local from="$1" to="$2" i keys=()
    for ((i = from; i < to; i++)); do
        keys+=("$(kp_key "${TEXT:i:1}")")
        if [ ${#keys[@]} -ge 80 ]; then
            xdotool key --delay 15 "${keys[@]}"
            keys=()
        fi
    done
    [ ${#keys[@]} -eq 0 ] || xdotool key --delay 15 "${keys[@]}"
}

e2e_step "open 对屏录入 with keypad 5 and Enter"
e2e_focus "$E2E_MENU"
e2e_keys KP_5 KP_Enter
DPLR=$(e2e_wait_window '^对屏录入$' 15) || e2e_fail "the screen-to-screen window did not open"
e2e_focus "$DPLR"

e2e_step "choose 随机数据快 and 白色 and start with Enter"
# The rows the keyboard walks: 范围, 时间 (the digit lists are off), 错1扣, 百分制, 背景颜色.
e2e_keys Down Tab Tab Tab Tab Up KP_Enter

e2e_step "retype page 1: character 5 typed wrong and corrected, character 20 left wrong"
type_text 0 5
e2e_keys KP_9 KP_Subtract # "9" where "5" stands, taken back with "-"
type_text 5 20
e2e_keys KP_7 # "7" where "6" stands: stays wrong
type_text 21 560

e2e_step "begin page 2"
type_text 560 566

e2e_stop_and_farewell "$DPLR"

e2e_step "check the history row"
e2e_expect_sql "rows written" 1 "select count(*) from 历史记录;"
ROW=$(e2e_sql "select 班级, 姓名, 考试形式, 模块, 考试范围, 考试难度, 持续时间, 对, 错, 成绩 from 历史记录;") ||
    e2e_fail "cannot read the row"
IFS='|' read -r CLASS NAME MODULE FORM RANGE LEVEL DURATION RIGHT WRONG SCORE <<<"$ROW"
e2e_expect_equal "class" "会计2" "$CLASS"
e2e_expect_equal "name" "王五" "$NAME"
e2e_expect_equal "module" "对屏录入" "$MODULE"
e2e_expect_equal "form" "练习" "$FORM"
e2e_expect_equal "range" "对屏练习" "$RANGE"
e2e_expect_equal "difficulty" "" "$LEVEL"
[[ "$DURATION" =~ ^[0-9]+:[0-9]+$ ]] || e2e_fail "duration '$DURATION' is not minutes:seconds"
echo "   ok: duration = $DURATION"
e2e_expect_equal "right" 565 "$RIGHT"
e2e_expect_equal "wrong" 1 "$WRONG"
e2e_expect_equal "score" 565.0 "$SCORE"

e2e_step "Esc returns to the main menu"
e2e_focus "$DPLR"
e2e_keys Escape
e2e_wait_gone '^对屏录入$' 10 || e2e_fail "the screen-to-screen window stayed open"
e2e_wait_window '^Tallvex$' 10 >/dev/null || e2e_fail "the main menu did not come back"
echo "PASS"
