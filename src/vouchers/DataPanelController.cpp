/*
 * Carries out the data panel's actions for one book kind and keeps m_titles and m_ids in step,
 * position for position. Every write goes through lookUp, then an overwrite question, then write,
 * and after that insertTop puts the book at position 0 and signals the views. Failures are
 * reported by dialogs at the point they occur, so callers only get a bool. m_listsChanged collects
 * changes between opened() and close().
 */
#include "vouchers/DataPanelController.h"

#include "core/DatabaseReports.h"
#include "core/DatabaseStore.h"
#include "core/TextInput.h"
#include "core/Services.h"
#include "core/TrainingContext.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "vouchers/BookGenerator.h"
#include "vouchers/BookKind.h"
#include "vouchers/TextImportFile.h"

namespace {
const QString CrLf = QStringLiteral("\r\n");
const QString ExistsQuestion = QStringLiteral("该标题已经存在，要覆盖原来数据吗？");
const QString Failed = QStringLiteral("失败");
} // namespace

DataPanelController::DataPanelController(Services& services, const BookKind& kind, QObject* parent)
    : QObject(parent), m_services(services), m_store(services.db, kind) {}

// Both lists are rebuilt from one query result in one pass, and the selection and the button flags
// are cleared, because old positions no longer mean anything.
bool DataPanelController::reload() {
    bool ok = false;
    const QList<BookEntry> entries = m_store.list(&ok);
    m_titles.clear();
    m_ids.clear();
    for (const BookEntry& e : entries) {
        m_titles.append(e.title);
        m_ids.append(e.id);
    }
    // RecordCount is 16-bit, so it is capped: 40000 books store 32767 rather than a wrapped value.
    m_services.context.RecordCount = static_cast<std::int16_t>(qMin<qsizetype>(entries.size(), 32767));
    m_selected = -1;
    m_deleteEnabled = false;
    m_renameEnabled = false;
    emit reloaded();
    return ok;
}

void DataPanelController::opened() {
    m_listsChanged = false;
}

// Any position out of range, -1 included, clears the choice and disables both buttons; the signal
// is sent even when nothing changed.
void DataPanelController::select(int position) {
    if (position < 0 || position >= size()) {
        m_selected = -1;
        m_deleteEnabled = false;
        m_renameEnabled = false;
    } else {
        m_selected = position;
        m_deleteEnabled = true;
        m_renameEnabled = true;
    }
    emit selectionChanged(m_selected);
}

void DataPanelController::insertTop(const QString& title, qint64 id) {
    m_titles.prepend(title);
    m_ids.prepend(id);
    // The clicked title moves down with the rest of the list.
    if (m_selected >= 0)
        ++m_selected;
    emit inserted(0, title, id);
}

// Only an explicit Yes allows the overwrite; No, or any other result, refuses.
bool DataPanelController::allowOverwrite(const QString& question) {
    return m_services.dialogs.message(question, QString(), MsgIcon::Error, MsgButtons::YesNo) == MsgResult::Yes;
}

bool DataPanelController::generate() {
    const QString numbers = BookGenerator::book(kind(), m_services.random);
    const QString offered = BookGenerator::defaultTitle(kind(), m_services.clock.wallTime().date());
    QString title;
    // The same offered title is shown on every ask. Cancel ends without writing, a title that is
    // too long warns and asks again, and an empty one asks whether to keep trying.
    for (;;) {
        const std::optional<QString> answer =
            m_services.dialogs.input(QStringLiteral("请给数据块取个名字"), QStringLiteral("传票名"), offered);
        // Cancel means the user does not want a book after all.
        if (!answer)
            return false;
        title = TextInput::singleLine(*answer).trimmed();
        if (TextInput::tooLong(title)) {
            m_services.dialogs.message(TextInput::tooLongText(), QStringLiteral("警告"), MsgIcon::Warning);
            continue;
        }
        if (!title.isEmpty())
            break;
        if (m_services.dialogs.message(QStringLiteral("名字不规范，继续取名——是，放弃——否"), QStringLiteral("警告"),
                                       MsgIcon::Warning, MsgButtons::YesNo) != MsgResult::Yes)
            return false;
    }

    std::optional<qint64> existing;
    // A failed lookup has already been reported, and nothing is written.
    if (!lookUp(title, existing))
        return false;
    if (existing && !allowOverwrite(ExistsQuestion)) {
        m_services.dialogs.message(QStringLiteral("导入失败"), Failed, MsgIcon::Error);
        return false;
    }
    const QString stamp = BookGenerator::generatedStamp(m_services.clock.wallTime());
    // No password: a new row gets NULL in 密码, and an overwritten row keeps its 密码.
    const std::optional<qint64> id = write(existing, title, numbers, stamp, std::nullopt);
    if (!id)
        return false;
    insertTop(title, *id);
    // insertTop has just put the book at position 0, which is why 0 is chosen.
    if (kind().selectsNewBook)
        emit newBookChosen(0);
    m_listsChanged = true;
    return true;
}

QList<FileFilter> DataPanelController::fileFilters() {
    return {{QStringLiteral("所有文件*.vmk,*.txt)"), QStringLiteral("*.vmk;*.txt")},
            {QStringLiteral("数据库文件*.vmk)"), QStringLiteral("*.vmk")},
            {QStringLiteral("文本文件(*.txt)"), QStringLiteral("*.txt")}};
}

bool DataPanelController::importFile() {
    const QString path =
        m_services.dialogs.openFile(QStringLiteral("打开文件"), m_services.context.ProgramFolder, fileFilters());
    if (path.isEmpty()) {
        m_services.dialogs.message(QStringLiteral("没有选择文件"), QStringLiteral("警告"), MsgIcon::Error);
        return false;
    }
    // The last three characters, uppercased, pick the path, so "a.Txt" is read as text. Any other
    // ending imports nothing and returns false.
    const QString extension = path.right(3).toUpper();
    bool written = false;
    if (extension == QLatin1String("TXT"))
        written = importText(path);
    else if (extension == QLatin1String("VMK"))
        written = importDatabase(path);
    m_listsChanged = true;
    // After a non-text import the first entry, when there is one, becomes selected.
    if (extension != QLatin1String("TXT") && !m_titles.isEmpty())
        select(0);
    return written;
}

bool DataPanelController::importText(const QString& path) {
    const TextImportFile file = TextImportFile::read(path);
    if (file.status == TextImportFile::Status::Unreadable) {
        m_services.dialogs.message(QStringLiteral("文件无法读取，导入失败"), Failed, MsgIcon::Error);
        return false;
    }
    if (file.status == TextImportFile::Status::BadFirstLine) {
        m_services.dialogs.message(kind().badFirstLineMessage(), Failed, MsgIcon::Error);
        return false;
    }
    const QString title = file.title;
    std::optional<qint64> existing;
    if (!lookUp(title, existing))
        return false;
    if (existing && !allowOverwrite(ExistsQuestion)) {
        m_services.dialogs.message(QStringLiteral("导入失败"), Failed, MsgIcon::Error);
        return false;
    }
    // This runs after the overwrite question, so a file that is too long is refused only after the
    // user has answered it.
    if (file.status == TextImportFile::Status::TooLong) {
        m_services.dialogs.message(QStringLiteral("文本文件内容过长，导入失败"), Failed, MsgIcon::Error);
        return false;
    }
    // The count must match exactly, e.g. a nine-digit file with 1999 numbers shows
    // wrongCountMessage(1999).
    if (file.count != kind().count) {
        m_services.dialogs.message(kind().wrongCountMessage(file.count), Failed, MsgIcon::Error);
        return false;
    }
    const QString stamp = BookGenerator::importedStamp(m_services.clock.wallTime());
    // A text import writes an empty, non-NULL 密码, both into a new row and over an existing one.
    const std::optional<qint64> id = write(existing, title, file.numbers, stamp, QLatin1String(""));
    if (!id)
        return false;
    insertTop(title, *id);
    m_services.dialogs.message(kind().textImportedMessage(title), QStringLiteral("成功"), MsgIcon::Information);
    return true;
}

bool DataPanelController::importDatabase(const QString& path) {
    const QString unusable = QStringLiteral("该文件不是本系统的数据库文件，导入失败");
    // Closes whatever an earlier import left open before opening the new file.
    m_secondConnection.close();
    if (!OpenDatabaseFile(m_services.context, m_secondConnection, path, m_services.dialogs)) {
        m_services.dialogs.message(unusable, Failed, MsgIcon::Error);
        return false;
    }

    // The source rows are read in full before anything is written, so a file that turns out to
    // be unreadable halfway changes nothing.
    struct Source {
        QString title, data, password, created;
    };
    QList<Source> rows;
    // hasTable short-circuits the query, so a file without the table counts as unreadable. Only
    // rows of this kind's 类型 are taken.
    const bool read = m_secondConnection.hasTable(QStringLiteral("数据块")) &&
                      m_secondConnection.each(
                          QStringLiteral("SELECT 标题, 数据块, 密码, 生成时间 FROM 数据块 WHERE 类型=? ORDER BY 标题"),
                          {kind().typeText}, [&](const RowView& row) {
                              rows.append({row.text(QStringLiteral("标题")), row.text(QStringLiteral("数据块")),
                                           row.text(QStringLiteral("密码")), row.text(QStringLiteral("生成时间"))});
                              return true;
                          });
    // The source file is closed before any write, whether or not reading succeeded.
    m_secondConnection.close();
    if (!read) {
        m_services.dialogs.message(unusable, Failed, MsgIcon::Error);
        return false;
    }

    bool written = false;
    for (const Source& row : rows) {
        // A database that refuses one row refuses the next as well: the import stops there,
        // keeping the rows written before it.
        std::optional<qint64> existing;
        if (!lookUp(row.title, existing))
            break;
        // Each question names its row, since one file may bring many titles.
        if (existing && !allowOverwrite(row.title + CrLf + ExistsQuestion)) {
            m_services.dialogs.message(row.title + QStringLiteral(" 导入失败"), Failed, MsgIcon::Error);
            continue;
        }
        const std::optional<qint64> id = write(existing, row.title, row.data, row.created, row.password);
        if (!id) {
            // A refusal has already been reported by write. With no failure recorded, the row to
            // overwrite vanished, so only that row is skipped.
            if (m_services.db.lastFailure() != DbFailure::None)
                break;
            continue;
        }
        insertTop(row.title, *id);
        written = true;
        m_services.dialogs.message(kind().databaseImportedMessage(row.title), QStringLiteral("成功"),
                                   MsgIcon::Information);
    }
    return written;
}

// The store changes first; a refused delete leaves the lists, signals and selection as they were.
void DataPanelController::deleteSelected() {
    if (m_selected < 0 || m_selected >= size())
        return;
    const int position = m_selected;
    if (!m_store.remove(m_ids.at(position))) {
        reportIfRefused();
        return;
    }
    m_titles.removeAt(position);
    m_ids.removeAt(position);
    emit removed(position);
    select(-1);
}

void DataPanelController::renameSelected() {
    if (m_selected < 0 || m_selected >= size())
        return;
    const int position = m_selected;
    const std::optional<QString> answer = m_services.dialogs.input(QStringLiteral("请输入新名字，至少4个字符"),
                                                                   QStringLiteral("改名"), m_titles.at(position));
    if (!answer)
        return;
    const QString title = TextInput::singleLine(*answer).trimmed();
    // The length is checked after line breaks are removed and the title is trimmed, so "abc" is
    // refused and "ab c" passes.
    if (title.size() < 4) {
        m_services.dialogs.message(QStringLiteral("名字不规范，改名失败"), Failed, MsgIcon::Error);
        return;
    }
    if (TextInput::tooLong(title)) {
        m_services.dialogs.message(TextInput::tooLongText(), QStringLiteral("警告"), MsgIcon::Warning);
        return;
    }
    if (!m_store.rename(m_ids.at(position), title)) {
        reportIfRefused();
        return;
    }
    // The list is updated only after the store confirmed the change.
    m_titles[position] = title;
    emit renamed(position, title);
}

bool DataPanelController::lookUp(const QString& title, std::optional<qint64>& existing) {
    bool read = false;
    // read stays false only when the query failed; a missing title still counts as read.
    existing = m_store.find(title, &read);
    if (!read)
        DatabaseReports::readFailed(m_services.db, m_services.dialogs);
    return read;
}

std::optional<qint64> DataPanelController::write(const std::optional<qint64>& existing, const QString& title,
                                                 const QString& data, const QString& created,
                                                 const std::optional<QString>& password) {
    // Starts from the existing 序号 and clears it when the overwrite changed no row, so an empty
    // result always means nothing was written.
    std::optional<qint64> id = existing;
    if (existing) {
        if (!m_store.overwrite(*existing, title, data, created, password))
            id.reset();
    } else {
        id = m_store.add(title, data, created, password);
    }
    if (!id)
        reportIfRefused();
    return id;
}

void DataPanelController::reportIfRefused() {
    if (m_services.db.lastFailure() != DbFailure::None)
        DatabaseReports::changeFailed(m_services.db, m_services.dialogs);
}

// Returns the flag and resets it, so a second close without new changes returns false.
bool DataPanelController::close() {
    const bool selectFirst = m_listsChanged && !m_titles.isEmpty();
    m_listsChanged = false;
    return selectFirst;
}
