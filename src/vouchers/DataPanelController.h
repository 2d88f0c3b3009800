#pragma once

#include "core/Database.h"
#include "platform/Dialogs.h"
#include "vouchers/BookStore.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

struct BookKind;
struct Services;

// The data panel of a voucher trainer without its widgets: generating, importing, deleting and
// renaming the books of one kind, with the title list and the 序号 list kept in step (position i
// of both is one book). The panel widget and the trainer's book selector follow the signals, so
// all three lists always hold the same books in the same order.
class DataPanelController : public QObject {
    Q_OBJECT
public:
    DataPanelController(Services& services, const BookKind& kind, QObject* parent = nullptr);

    const BookKind& kind() const { return m_store.kind(); }
    BookStore& store() { return m_store; }

    // Lists the books of the kind again (trainer load); emits reloaded(). False when the query failed.
    bool reload();
    const QStringList& titles() const { return m_titles; }
    const QList<qint64>& ids() const { return m_ids; }
    int size() const { return static_cast<int>(m_titles.size()); }

    // The panel is shown: the change flag starts afresh.
    void opened();
    // A title was clicked; -1 clears the choice.
    void select(int position);
    int selected() const { return m_selected; }
    bool deleteEnabled() const { return m_deleteEnabled; }
    bool renameEnabled() const { return m_renameEnabled; }
    bool listsChanged() const { return m_listsChanged; }

    // The five buttons. generate() also serves a trainer that finds no book; it returns whether a
    // book was written. importFile() returns whether a book was written.
    bool generate();
    bool importFile();
    void deleteSelected();
    void renameSelected();
    // Returns whether the book selector should now show its first entry.
    bool close();

    // The file dialog's entries, in the order the dialog lists them.
    static QList<FileFilter> fileFilters();

signals:
    void reloaded();
    void inserted(int position, const QString& title, qint64 id);
    void removed(int position);
    void renamed(int position, const QString& title);
    void selectionChanged(int position);
    // A newly generated book should be the trainer's choice at once.
    void newBookChosen(int position);

private:
    bool importText(const QString& path);
    bool importDatabase(const QString& path);
    void insertTop(const QString& title, qint64 id);
    // Looks a title up among the books of the kind; false (the user told) when the database could
    // not be read.
    bool lookUp(const QString& title, std::optional<qint64>& existing);
    // Writes a book over the existing row, or as a new row; the 序号 written, or nothing after the
    // user has been told why the database refused it.
    std::optional<qint64> write(const std::optional<qint64>& existing, const QString& title, const QString& data,
                                const QString& created, const std::optional<QString>& password);
    // A change the database refused is reported; a row that vanished meanwhile changes nothing.
    void reportIfRefused();
    // Asks whether an existing book may be overwritten; the question text differs by source.
    bool allowOverwrite(const QString& question);

    Services& m_services;
    BookStore m_store;
    Database m_secondConnection;
    QStringList m_titles;
    QList<qint64> m_ids;
    int m_selected = -1;
    bool m_deleteEnabled = false;
    bool m_renameEnabled = false;
    bool m_listsChanged = false;
};
