# A diagonal voucher practice as a student runs it: log in with the mouse, keypad 8 and Enter
# opens 百张对角传票 on an empty database, which makes a book of 200 numbers (Enter on the
# notice, Enter keeps the offered title); Tab and Space tick "起始位置" so the first group is
# 甲篇, pages 1 to 20 and the second pages 21 to 40; Enter starts, Enter leaves the
# turn-the-page notice. The numbers are read from the stored book and keyed on the keypad the
# diagonal way: Enter moves to the next number, so the whole first group goes in with Enter and
# then waits; "=" counts as "+" and opens the second group, where one right number goes in with
# Enter and a wrong one with Enter, which marks it. F4 stops, Enter on "再见" writes the history
# row, Esc returns to the menu.
source "${TALLVEX_E2E_LIB:-$(dirname "$0")/e2e_lib.sh}"

e2e_start_logged_in 王五 2026003 会计1
e2e_open_voucher_with_new_book 8 百张对角传票 百张对角 200
e2e_start_voucher_at_first_page

e2e_step "key the first group: 甲篇, pages 1 to 20, each with Enter"
for ((k = 0; k < 20; k++)); do
    e2e_keypad_number "${BOOK[k]}"
    e2e_keys KP_Enter
done

e2e_step "= opens the second group (pages 21 to 40): one right and one wrong, each with Enter"
e2e_keys equal
e2e_keypad_number "${BOOK[20]}"
e2e_keys KP_Enter
# The book's number with one more digit is never the number itself.
e2e_keypad_number "${BOOK[21]}7"
e2e_keys KP_Enter

e2e_stop_and_farewell "$VOUCHER"

# 20 of the first group and the first of the second are right, the marked one wrong. The whole
# right group counts for the score, the spoilt second group nothing.
e2e_expect_voucher_history 百张对角传票 21 1 20.0
echo "PASS"
