#include "core/defaultranking.h"
#include "core/playfolder.h"
#include "core/rankingfile.h"
#include "game/tovek1.h"
#include "ui/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <optional>
#include <unistd.h>

namespace TOVEK1 {

namespace {

const QString FileName = QStringLiteral("TOVEK.TXT");
// Hidden: the immediate end leaves it behind, for the next start to take over.
const QString LockName = QStringLiteral(".kelevan.lock");
constexpr int FieldCount = 15;

// Translated where it is shown: the translation is installed after this is made.
const char *const Title = QT_TRANSLATE_NOOP("TOVEK1", "データファイル");

QStringList rankingValues() {
    QStringList values;
    for (int k = 1; k <= 5; ++k)
        values << AttackPattern[k] << DefencePattern[k] << StaffName[k];
    return values;
}

void setRanking(const QStringList &values) {
    for (int k = 1; k <= 5; ++k) {
        AttackPattern[k] = values[3 * k - 3];
        DefencePattern[k] = values[3 * k - 2];
        StaffName[k] = values[3 * k - 1];
    }
}

void setShopNames() {
    ShopName[5] = QCoreApplication::translate("TOVEK1", "青葉台");
    ShopName[4] = QCoreApplication::translate("TOVEK1", "仙川");
    ShopName[3] = QCoreApplication::translate("TOVEK1", "自由が丘");
    ShopName[2] = QCoreApplication::translate("TOVEK1", "高輪");
    ShopName[1] = QCoreApplication::translate("TOVEK1", "渋谷");
}

// The working folder's name as the player would read it. Its bytes need not be
// UTF-8: folders from old archives carry Shift-JIS or Latin-1 names.
QString folderName() {
    QByteArray native(4096, '\0');
    while (!::getcwd(native.data(), std::size_t(native.size()))) {
        if (errno != ERANGE || native.size() > (1 << 20)) return QDir::currentPath();
        native.resize(native.size() * 2);
    }
    native.truncate(qstrlen(native.constData()));
    for (const char *encoding : {"UTF-8", "windows-31j"}) {
        QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
        const QString name = decoder(native);
        if (decoder.isValid() && !decoder.hasError()) return name;
    }
    return QString::fromLatin1(native);
}

QString folderLine() {
    return QCoreApplication::translate("TOVEK1", "場所：%1").arg(folderName());
}

// The reason for the player, in our own words rather than the system's.
QString reasonText(const data::OsError &error) {
    using Kind = data::OsError::Kind;
    switch (error.kind) {
    case Kind::NoPermission:
        return QCoreApplication::translate("TOVEK1", "このフォルダーまたはファイルを使う権限がありません。");
    case Kind::ReadOnlyDisk:
        return QCoreApplication::translate("TOVEK1",
                                           "ファイルのある場所（ディスクなど）が読み取り専用です。");
    case Kind::DiskFull:
        return QCoreApplication::translate("TOVEK1",
                                           "ディスクの空きが足りないか、使える容量の上限に達しています。");
    case Kind::FolderInTheWay:
        return QCoreApplication::translate("TOVEK1", "同じ名前のフォルダーがあります。");
    case Kind::NameTaken:
        return QCoreApplication::translate("TOVEK1", "同じ名前のものがすでにあります。");
    case Kind::NotFound:
        return QCoreApplication::translate("TOVEK1", "フォルダー、またはリンクの指す先が見つかりません。");
    case Kind::LinkLoop:
        return QCoreApplication::translate("TOVEK1",
                                           "シンボリックリンクが循環していて、指す先にたどり着けません。");
    case Kind::Other:
        break;
    }
    return error.code != 0
               ? QCoreApplication::translate(
                     "TOVEK1", "システムがファイルの操作を受け付けませんでした（エラー番号 %1）。")
                     .arg(error.code)
               : QCoreApplication::translate("TOVEK1", "システムがファイルの操作を受け付けませんでした。");
}

// What a failed write left under the file's name; the writer replaces nothing
// when it fails, unless only making the new file last failed.
QString whatStands(const data::WriteResult &result) {
    if (result.replaced)
        return QCoreApplication::translate(
            "TOVEK1", "新しいランキングはファイルに書き込みましたが、ディスクに確実に残ったかどうかを"
                      "確かめられませんでした。");
    const QFileInfo info(FileName);
    if (!info.exists() && !info.isSymLink())
        return QCoreApplication::translate("TOVEK1", "データファイルは作られていません。");
    if (info.isFile()) return QCoreApplication::translate("TOVEK1", "元のファイルは変更されていません。");
    return QCoreApplication::translate("TOVEK1", "「%1」には手を加えていません。").arg(FileName);
}

// Writes rows 1 to 5, asking again while it fails and the player wants to
// retry. On giving up the ranking stays in memory, and SavePending says it
// still waits to be written. `ending`: the program ends after this, so giving
// up drops the ranking instead of keeping it for later.
void writeRanking(bool ending = false) {
    for (;;) {
        const data::WriteResult result = data::writeFile(FileName, rankingValues());
        SavePending = result.ok() ? False : True;
        if (result.ok()) return;
        const QString reason =
            result.problem == data::WriteResult::Problem::Unstorable
                ? QCoreApplication::translate(
                      "TOVEK1",
                      "「%1」には、このファイルに書けない文字（\"、Ctrl-Z、シフトJISにない文字など）が"
                      "含まれています。")
                      .arg(result.unstorable)
                : reasonText(result.error);
        const QString giveUp = ending ? QCoreApplication::translate("TOVEK1", "保存せずに終了する")
                                      : QCoreApplication::translate("TOVEK1", "保存せずに続ける");
        const QString afterGivingUp =
            ending
                ? QCoreApplication::translate(
                      "TOVEK1", "「%1」を選ぶと、このランキングを保存せずにゲームを終了します。")
                      .arg(giveUp)
                : QCoreApplication::translate("TOVEK1", "「%1」を選ぶと、ランキングを覚えたままゲームを続け、"
                                                        "次に保存するときにもう一度書き込みます。")
                      .arg(giveUp);
        const QString prompt =
            QCoreApplication::translate("TOVEK1",
                                        "データファイル「%1」に書き込めませんでした。\n理由：%2\n%3\n\n%4\n"
                                        "「再試行」を選ぶと、もう一度書き込みます。\n%5")
                .arg(FileName, reason, folderLine(), whatStands(result), afterGivingUp);
        const int answer = ui::platform().messageBox(
            prompt, ui::mb::RetryCancel | ui::mb::Exclamation, QCoreApplication::translate("TOVEK1", Title),
            {QCoreApplication::translate("TOVEK1", "再試行"), giveUp});
        if (answer != ui::mb::Retry) return;
    }
}

QString nodeName(data::NodeKind node) {
    switch (node) {
    case data::NodeKind::Folder:
        return QCoreApplication::translate("TOVEK1", "フォルダー");
    case data::NodeKind::Pipe:
        return QCoreApplication::translate("TOVEK1", "名前付きパイプ（FIFO）");
    case data::NodeKind::Device:
        return QCoreApplication::translate("TOVEK1", "デバイス");
    case data::NodeKind::Socket:
        return QCoreApplication::translate("TOVEK1", "ソケット");
    case data::NodeKind::Other:
        break;
    }
    return QCoreApplication::translate("TOVEK1", "特殊なファイル");
}

QString whatIsWrong(const data::ReadResult &read) {
    switch (read.problem) {
    case data::ReadProblem::TooFewFields:
        return QCoreApplication::translate("TOVEK1",
                                           "データファイル「%1」が壊れています。\n"
                                           "ランキングには %2 項目が必要ですが、%n 項目しか見つかりませんでした。",
                                           nullptr, int(read.fields.size()))
            .arg(FileName, QString::number(FieldCount));
    case data::ReadProblem::NotCodePage932:
        return QCoreApplication::translate(
                   "TOVEK1",
                   "データファイル「%1」が壊れています。\n"
                   "%2 番目の項目に、シフトJIS（コードページ932）の文字として読めないバイトがあります。")
            .arg(FileName, QString::number(read.fields.size() + 1));
    case data::ReadProblem::NotRegularFile:
        return QCoreApplication::translate("TOVEK1", "データファイル「%1」を読み込めません。\n")
                   .arg(FileName) +
               (read.throughLink
                    ? QCoreApplication::translate(
                          "TOVEK1",
                          "「%1」はシンボリックリンクで、その指す先は普通のファイルではなく、%2です。")
                    : QCoreApplication::translate("TOVEK1", "「%1」は普通のファイルではなく、%2です。"))
                   .arg(FileName, nodeName(read.node));
    case data::ReadProblem::TooLarge:
        return QCoreApplication::translate(
                   "TOVEK1", "データファイル「%1」を読み込めません。\n"
                             "ファイルが大きすぎます。ランキングのファイルは大きくても %2 バイトです。")
            .arg(FileName, QString::number(data::MaxFileBytes));
    default:
        return QCoreApplication::translate("TOVEK1", "データファイル「%1」を読み込めません。\n理由：%2")
            .arg(FileName, reasonText(read.error));
    }
}

// A damaged file is never changed or deleted: the player either ends the game,
// leaving it as it is, or has it kept under a backup name and starts afresh.
// Returns once it has been moved aside.
void keepDamagedFileAside(const data::ReadResult &read) {
    const QString start = QCoreApplication::translate("TOVEK1", "初期ランキングで始める");
    const QString end = QCoreApplication::translate("TOVEK1", "ゲームを終了する");
    std::optional<data::OsError> failure;
    for (;;) {
        const QString backup = data::freeBackupName(FileName);
        QString prompt = whatIsWrong(read) + u'\n' + folderLine() + QStringLiteral("\n\n");
        if (failure)
            prompt += QCoreApplication::translate(
                          "TOVEK1", "壊れたファイルを別の名前で残せませんでした。\n理由：%1\n\n")
                          .arg(reasonText(*failure));
        prompt += QCoreApplication::translate(
                      "TOVEK1",
                      "「%1」を選ぶと、壊れたファイルを「%2」という名前で残し、初期のランキングで始めます。\n"
                      "「%3」を選ぶと、ファイルには手を加えずに終了します。")
                      .arg(start, backup, end);
        const int answer =
            ui::platform().messageBox(prompt, ui::mb::YesNo | ui::mb::Exclamation,
                                      QCoreApplication::translate("TOVEK1", Title), {start, end});
        if (answer != ui::mb::Yes) ui::platform().endProgram();
        failure.emplace();
        if (data::moveAside(FileName, backup, &*failure)) return;
    }
}

} // namespace

std::unique_ptr<data::FolderLock> ClaimPlayFolder() {
    data::LockResult taken = data::takeLock(LockName);
    using Outcome = data::LockResult::Outcome;
    if (taken.outcome == Outcome::HeldByAnother) {
        // Two games on one ranking: whichever saved last would erase the other's result.
        ui::platform().messageBox(
            QCoreApplication::translate("TOVEK1",
                                        "このフォルダーでは、もう一つのケレヴァンが動いています。\n"
                                        "二つのゲームが同じランキングを保存すると、あとから保存したほうが"
                                        "先の結果を消してしまうので、こちらは終了します。\n"
                                        "先に始めたゲームを続けてください。\n%1")
                .arg(folderLine()),
            ui::mb::OkOnly | ui::mb::Exclamation, QCoreApplication::translate("TOVEK1", "ケレヴァン"));
        ui::platform().endProgram();
    }
    if (taken.outcome == Outcome::StaleInTheWay) {
        // No game runs here, but the name cannot be cleared: only the player can.
        const QString why = taken.folderInTheWay
                                ? QCoreApplication::translate(
                                      "TOVEK1", "同じ名前のフォルダーがあり、中にファイルがあります。")
                                : reasonText(taken.error);
        ui::platform().messageBox(
            QCoreApplication::translate(
                "TOVEK1", "このフォルダーには、前に動いていたケレヴァンの「%1」が残っていて、"
                          "取り除くことができませんでした。\n理由：%2\n%3\n\n"
                          "いま動いているケレヴァンはありません。「%1」を削除してから、もう一度始めてください"
                          "（ほかのユーザーや管理者の権限で作られた場合は、その権限で削除してください）。")
                .arg(LockName, why, folderLine()),
            ui::mb::OkOnly | ui::mb::Exclamation, QCoreApplication::translate("TOVEK1", "ケレヴァン"));
        ui::platform().endProgram();
    }
    if (taken.outcome == Outcome::Unverifiable) {
        // Taking over a lock a running game still holds would let two games write
        // one ranking, so the game neither removes it nor says whether one runs.
        ui::platform().messageBox(
            QCoreApplication::translate(
                "TOVEK1", "このフォルダーにある「%1」が、いま動いているケレヴァンに使われているかどうかを"
                          "確かめられませんでした。\n理由：%2\n%3\n\n"
                          "このフォルダーでほかのケレヴァンが動いていなければ、「%1」を削除してから、"
                          "もう一度始めてください"
                          "（ほかのユーザーや管理者の権限で作られた場合は、その権限で削除してください）。")
                .arg(LockName, reasonText(taken.error), folderLine()),
            ui::mb::OkOnly | ui::mb::Exclamation, QCoreApplication::translate("TOVEK1", "ケレヴァン"));
        ui::platform().endProgram();
    }
    // Only under the lock: no other game of the folder can be saving now.
    if (taken.lock) data::removeSaveCopies(FileName);
    return std::move(taken.lock);
}

void LoadDataFile() {
    // A ranking that waits to be written goes first: reading now would lose it.
    if (SavePending) {
        writeRanking();
        if (SavePending) {
            setShopNames();
            return;
        }
    }
    const data::ReadResult read = data::readFile(FileName, FieldCount);
    switch (read.problem) {
    case data::ReadProblem::None:
        setRanking(read.fields);
        break;
    case data::ReadProblem::Missing:
        // A fresh install simply starts.
        CreateDefaultDataFile();
        break;
    default:
        keepDamagedFileAside(read);
        CreateDefaultDataFile();
        break;
    }
    setShopNames();
}

void SaveDataFile() {
    writeRanking();
}

void CreateDefaultDataFile() {
    // In memory too, so that a write the player gives up on keeps the default
    // ranking she asked for until the next save.
    setRanking(data::defaultRanking());
    writeRanking();
}

void QuitGame() {
    if (SavePending || RankingShown) writeRanking(true);
    ui::platform().endProgram();
}

void SaveWithoutAsking() {
    if (!RankingShown && !SavePending) return;
    if (!data::writeFile(FileName, rankingValues()).ok()) return;
    RankingShown = False;
    SavePending = False;
}

void EndWithoutAsking() {
    SaveWithoutAsking();
    ui::platform().endProgram();
}

} // namespace TOVEK1
