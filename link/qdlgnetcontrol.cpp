/*
 * Finds units on the local network by a UDP search, connects to one through a DoWork worker, and
 * edits that unit's address mode, address and name. Ui::qDlgNetControl builds the form in code,
 * and connectSlotsByName ties each on_<object>_<signal> slot below to a widget by its object name.
 * The stack has three pages: 0 for settings, 1 for the search list and 2 for a live connection;
 * setPage switches between them and sets the title. Search answers from either UDP socket pass
 * through takeAnswer into deviceMap and one table row each. A connect attempt sets `connecting`
 * and the wait cursor, and endConnecting clears both, whether the worker reports a status or
 * connectGuard runs out first.
 */
#include "qdlgnetcontrol.h"

#include "dowork.h"
#include "searchinfodialog.h"
#include "unittext.h"

#include "widgets/framelessdrag.h"
#include "widgets/updatesuccessfuldialog.h"
#include "widgets/inputrules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDomDocument>
#include <QDomElement>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutexLocker>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QUdpSocket>

namespace {

// The header is 36 px and the stack 300 px, which adds up to this 336.
constexpr int kWidth = 364;
constexpr int kHeight = 336;
// The rows are made once and never added to, so a unit found after row 30 stays in deviceMap but
// gets no row.
constexpr int kTableRows = 30;

// Goes out as these raw bytes; the settings commands are passed through UnitText::encode instead.
const char *const kSearchRequest = "<HSrchHost></HSrchHost>\n";

// A function-local static, made on first use and shared by every dialog, so one
// setSearchRouteProvider call reaches all of them.
qDlgNetControl::SearchRouteProvider &routeProvider()
{
    static qDlgNetControl::SearchRouteProvider provider;
    return provider;
}

// %1 names the picture and its pressed twin with "-click" appended; for example buttonStyle("ok",
// 30, 12) draws ok.png, switches to ok-click.png while pressed, and sets 30 px left padding and a
// 12 px font.
QString buttonStyle(const QString &image, int paddingLeft, int fontSize)
{
    return QStringLiteral("QPushButton{\n\tborder-image: url(:/images/network/%1.png);\n"
                          "\tpadding-left: %2px;\n\tfont-size: %3px;\n\tcolor: #ededed;\n}\n"
                          "QPushButton:pressed{\n\tborder-image: url(:/images/network/%1-click.png);\n}")
        .arg(image)
        .arg(paddingLeft)
        .arg(fontSize);
}

} // namespace

// The dialog's form, built in code with the object names that the slots are connected by.
namespace Ui {
class qDlgNetControl
{
public:
    QFrame *frame;
    QFrame *frame_header;
    QLabel *titleLabel;
    QPushButton *pushButton_close;
    QStackedWidget *stackedWidget;
    QWidget *page_dsp_config;
    QLabel *label_8;
    QComboBox *comboBox;
    QLabel *label;
    QLineEdit *lineEdit_IP_Addr;
    QLabel *label_2;
    QLineEdit *lineEdit_IP_Netmask;
    QLabel *label_3;
    QLineEdit *lineEdit_IP_Gateway;
    QLabel *label_4;
    QLineEdit *lineEdit_IDName;
    QPushButton *pushButton_apply;
    QPushButton *pushButton_cancel;
    QWidget *page_dsp_list;
    QTableWidget *tableWidget;
    QPushButton *pushButton_connect;
    QPushButton *pushButton_refresh;
    QLabel *label_6;
    QPushButton *pushButton_reboot;
    QPushButton *pushButton_reset;
    QPushButton *pushButton_update;
    QPushButton *pushButton_exit;
    QWidget *page_dsp_connect;
    QLabel *label_5;
    QPushButton *pushButton_changeIP;
    QLabel *label_7;
    QPushButton *pushButton_disconnect;

    // Creates every widget, then fills in the texts, then connects the slots. connectSlotsByName
    // must come last, because it can only find objects whose names are already set.
    void setupUi(QDialog *dlg)
    {
        // The dialog's style sheet selects QDialog#qDlgNetControl, so a dialog with no name takes
        // this one.
        if (dlg->objectName().isEmpty())
            dlg->setObjectName(QStringLiteral("qDlgNetControl"));
        dlg->setWindowModality(Qt::ApplicationModal);
        // Size, minimum and maximum all match, so the user cannot resize the dialog.
        dlg->resize(kWidth, kHeight);
        dlg->setMinimumSize(kWidth, kHeight);
        dlg->setMaximumSize(kWidth, kHeight);
        QFont font;
        font.setFamily(QStringLiteral("Arial Unicode MS"));
        dlg->setFont(font);
        dlg->setContextMenuPolicy(Qt::NoContextMenu);
        dlg->setStyleSheet(QStringLiteral(
            "QDialog#qDlgNetControl{\n\tborder-image: url(:/images/network/bg.png);\n}\n"
            "QLineEdit{\n\tcolor: white;\n\tborder: 1px solid gray;\n\tpadding: 0 4px;\n"
            "\tbackground: rgb(21, 21, 21);\n}\n"
            "QLabel{\n\tcolor: white;\n}"));

        frame = new QFrame(dlg);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setGeometry(0, 0, kWidth, kHeight);
        frame->setFont(font);
        frame->setStyleSheet(QStringLiteral("QFrame#frame{\n\tborder-image: url(:/images/network/bg.png);\n}"));
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Plain);
        frame->setLineWidth(1);

        frame_header = new QFrame(frame);
        frame_header->setObjectName(QStringLiteral("frame_header"));
        frame_header->setGeometry(0, 0, kWidth, 36);
        frame_header->setMinimumHeight(36);
        frame_header->setMaximumHeight(36);
        frame_header->setFont(font);
        frame_header->setStyleSheet(QStringLiteral(
            "QFrame#frame_header{\n\tborder-image: url(:/images/network/alert-header.png);\n}"));

        titleLabel = new QLabel(frame_header);
        titleLabel->setObjectName(QStringLiteral("titleLabel"));
        titleLabel->setGeometry(0, 0, kWidth, 36);
        titleLabel->setFont(font);
        titleLabel->setStyleSheet(QStringLiteral("color: white;\nfont-size: 14px;"));
        titleLabel->setAlignment(Qt::AlignCenter);
        titleLabel->setWordWrap(true);
        titleLabel->setTextFormat(Qt::PlainText);

        pushButton_close = new QPushButton(frame_header);
        pushButton_close->setObjectName(QStringLiteral("pushButton_close"));
        // 344 + 16 puts the close button's right edge at 360, four pixels inside the 364 px width.
        pushButton_close->setGeometry(344, 4, 16, 16);
        pushButton_close->setFont(font);
        pushButton_close->setCursor(Qt::PointingHandCursor);
        pushButton_close->setFocusPolicy(Qt::NoFocus);
        pushButton_close->setFlat(true);
        pushButton_close->setStyleSheet(QStringLiteral(
            "QPushButton{\n\tborder-image: url(:/images/network/close.png);\n}\n"
            "QPushButton:hover{\n\tborder-image: url(:/images/network/close-click.png);\n}"));

        stackedWidget = new QStackedWidget(frame);
        stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
        // Starts just under the 36 px header and takes the other 300 px.
        stackedWidget->setGeometry(0, 36, kWidth, 300);
        stackedWidget->setFont(font);

        // Each page is made inside the stack it joins: a page moved there once built is
        // restyled whole. It joins while still empty, as the stack shows, and so styles, the
        // page it makes current: the pages' widgets are styled when the dialog is first shown.
        // Page 0: the unit's network settings.
        page_dsp_config = new QWidget(stackedWidget);
        page_dsp_config->setObjectName(QStringLiteral("page_dsp_config"));
        page_dsp_config->setFont(font);
        stackedWidget->addWidget(page_dsp_config);
        const QString labelStyle = QStringLiteral("color: white;\nfont-size: 12px;");
        const QString editStyle = QStringLiteral(
            "QLineEdit{\n\tborder: none;\n\tborder-image: url(:/images/network/input-bg.png);\n"
            "\tcolor: white;\n\tfont-size: 11px;\n}");
        auto makeLabel = [&](const char *name, int x, int y, bool ownFont) {
            QLabel *l = new QLabel(page_dsp_config);
            l->setObjectName(QLatin1String(name));
            // Wide enough for "DEVICE NAME"; the fields start at x 174.
            l->setGeometry(x, y, 112, 14);
            if (ownFont)
                l->setFont(font);
            l->setStyleSheet(labelStyle);
            l->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
            return l;
        };
        auto makeEdit = [&](const char *name, int x, int y) {
            QLineEdit *e = new QLineEdit(page_dsp_config);
            e->setObjectName(QLatin1String(name));
            e->setGeometry(x, y, 132, 18);
            e->setFont(font);
            e->setFrame(false);
            e->setStyleSheet(editStyle);
            return e;
        };
        label_8 = makeLabel("label_8", 58, 17, false);
        comboBox = new QComboBox(page_dsp_config);
        // Two empty entries whose texts retranslateUi sets. Index 0 is dhcp and index 1 is static,
        // and the apply, combo and setDhcp code all test index 0 for dhcp.
        comboBox->addItem(QString());
        comboBox->addItem(QString());
        comboBox->setObjectName(QStringLiteral("comboBox"));
        comboBox->setGeometry(174, 15, 132, 20);
        comboBox->setStyleSheet(QStringLiteral(
            "QComboBox{\n\tcolor: #ededed;\n\tfont-size: 16px;\n\tpadding-left: 10px;\n"
            "\tborder-image: url(:/images/fbs/combo.png);\n}\n"
            "QComboBox::drop-down{\n\tsubcontrol-origin: padding;\n\tsubcontrol-position: top right;\n"
            "\twidth: 19px;\n\tborder-image: url(:/images/fbs/combo_down.png);\n}\n"
            "QComboBox::down-arrow{\n\timage: url(:/images/fbs/combo_downarrow_n.png);\n}\n"
            "QComboBox::down-arrow:hover{\n\timage: url(:/images/fbs/combo_downarrow_h.png);\n}"));
        label = makeLabel("label", 58, 57, true);
        lineEdit_IP_Addr = makeEdit("lineEdit_IP_Addr", 174, 54);
        label_2 = makeLabel("label_2", 58, 97, true);
        lineEdit_IP_Netmask = makeEdit("lineEdit_IP_Netmask", 174, 94);
        label_3 = makeLabel("label_3", 58, 135, true);
        lineEdit_IP_Gateway = makeEdit("lineEdit_IP_Gateway", 174, 134);
        label_4 = makeLabel("label_4", 58, 177, true);
        lineEdit_IDName = makeEdit("lineEdit_IDName", 174, 174);
        // Sixteen, the same limit namePart applies to the name it sends.
        lineEdit_IDName->setMaxLength(16);
        lineEdit_IDName->setClearButtonEnabled(false);
        pushButton_apply = makeButton(page_dsp_config, "pushButton_apply", 86, 228, 80, 28, font);
        pushButton_apply->setStyleSheet(buttonStyle(QStringLiteral("ok"), 30, 12));
        pushButton_cancel = makeButton(page_dsp_config, "pushButton_cancel", 206, 228, 80, 28, font);
        // Four pixels less padding than OK: "CANCEL" at 30 px ran onto the picture's frame.
        pushButton_cancel->setStyleSheet(buttonStyle(QStringLiteral("canel"), 26, 12));

        // Page 1: search and connect.
        page_dsp_list = new QWidget(stackedWidget);
        page_dsp_list->setObjectName(QStringLiteral("page_dsp_list"));
        page_dsp_list->setFont(font);
        stackedWidget->addWidget(page_dsp_list);
        // The list page becomes current straight after it joins, while it is still empty, as the
        // comment above asks.
        stackedWidget->setCurrentIndex(1);
        label_6 = new QLabel(page_dsp_list);
        label_6->setObjectName(QStringLiteral("label_6"));
        label_6->setGeometry(10, 10, 41, 31);
        label_6->setFont(font);
        tableWidget = new QTableWidget(page_dsp_list);
        tableWidget->setColumnCount(3);
        tableWidget->setRowCount(kTableRows);
        tableWidget->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("NO")));
        tableWidget->setHorizontalHeaderItem(1, new QTableWidgetItem(QStringLiteral("IP")));
        tableWidget->setHorizontalHeaderItem(2, new QTableWidgetItem(QStringLiteral("NAME")));
        tableWidget->setObjectName(QStringLiteral("tableWidget"));
        tableWidget->setGeometry(12, 12, 343, 234);
        tableWidget->setFont(font);
        tableWidget->setStyleSheet(QStringLiteral(
            "QTableWidget{\n\tbackground-color: #2a2a2a;\n\tcolor: white;\n\tfont-size: 11px;\n"
            "\tselection-background-color: #e47f10;\n\tgridline-color: #ececec;\n"
            "\tborder: 1px solid #ececec;\n}"));
        tableWidget->setFrameShape(QFrame::NoFrame);
        tableWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        tableWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A double click also emits cellDoubleClicked, and that signal starts a connection.
        tableWidget->setEditTriggers(QAbstractItemView::DoubleClicked);
        tableWidget->setCornerButtonEnabled(false);
        tableWidget->horizontalHeader()->setVisible(false);
        tableWidget->verticalHeader()->setVisible(false);
        // Hidden buttons of the list page, never shown.
        pushButton_reboot = makeButton(page_dsp_list, "pushButton_reboot", 12, 258, 50, 28, font);
        pushButton_reset = makeButton(page_dsp_list, "pushButton_reset", 12, 258, 50, 28, font);
        pushButton_update = makeButton(page_dsp_list, "pushButton_update", 300, 258, 50, 28, font);
        pushButton_exit = makeButton(page_dsp_list, "pushButton_exit", 300, 258, 50, 28, font);
        pushButton_connect = makeButton(page_dsp_list, "pushButton_connect", 71, 258, 110, 28, font);
        pushButton_connect->setStyleSheet(buttonStyle(QStringLiteral("link"), 25, 14));
        pushButton_refresh = makeButton(page_dsp_list, "pushButton_refresh", 206, 258, 110, 28, font);
        pushButton_refresh->setStyleSheet(buttonStyle(QStringLiteral("search"), 15, 14));

        // Page 2: connected.
        page_dsp_connect = new QWidget(stackedWidget);
        page_dsp_connect->setObjectName(QStringLiteral("page_dsp_connect"));
        page_dsp_connect->setFont(font);
        stackedWidget->addWidget(page_dsp_connect);
        const QString bigLabel = QStringLiteral("color: white;\nfont-size: 14px;");
        label_5 = new QLabel(page_dsp_connect);
        label_5->setObjectName(QStringLiteral("label_5"));
        label_5->setGeometry(30, 55, 210, 14);
        label_5->setFont(font);
        label_5->setStyleSheet(bigLabel);
        pushButton_changeIP = makeButton(page_dsp_connect, "pushButton_changeIP", 230, 48, 120, 28, font);
        pushButton_changeIP->setStyleSheet(buttonStyle(QStringLiteral("setting"), 20, 12));
        label_7 = new QLabel(page_dsp_connect);
        label_7->setObjectName(QStringLiteral("label_7"));
        label_7->setGeometry(30, 119, 210, 14);
        label_7->setFont(font);
        label_7->setStyleSheet(bigLabel);
        pushButton_disconnect = makeButton(page_dsp_connect, "pushButton_disconnect", 230, 112, 120, 28, font);
        pushButton_disconnect->setStyleSheet(buttonStyle(QStringLiteral("unlink"), 20, 12));

        retranslateUi(dlg);
        // Old-style name matching: a slot whose name does not fit an object and signal is never
        // connected, and no error stops the build.
        QMetaObject::connectSlotsByName(dlg);
    }

    void retranslateUi(QDialog *dlg)
    {
        // Empty because the window has no frame; setPage puts the visible title into titleLabel.
        dlg->setWindowTitle(QString());
        label_8->setText(tr("IP MODE"));
        comboBox->setItemText(0, QStringLiteral("dhcp"));
        comboBox->setItemText(1, QStringLiteral("static"));
        label->setText(tr("IP ADDRESS"));
        label_2->setText(tr("NETMASK"));
        label_3->setText(tr("GATEWAY"));
        label_4->setText(tr("DEVICE NAME"));
        pushButton_apply->setText(tr("OK"));
        pushButton_cancel->setText(tr("CANCEL"));
        pushButton_connect->setText(tr("CONNECT"));
        pushButton_refresh->setText(tr("SEARCH"));
        label_6->setText(QString());
        label_5->setText(tr("1.Reset IP & Dev Info"));
        pushButton_changeIP->setText(tr("SETUP"));
        label_7->setText(tr("2.Disconnect DSP"));
        pushButton_disconnect->setText(tr("DISCONNECT"));
    }

private:
    // Translates in the context "qDlgNetControl", the class name the dialog's own tr uses too, so
    // one translation entry serves both.
    static QString tr(const char *text) { return QCoreApplication::translate("qDlgNetControl", text); }

    // Every button is flat with a pointing hand; the caller adds the picture style afterwards.
    static QPushButton *makeButton(QWidget *parent, const char *name, int x, int y, int w, int h,
                                   const QFont &font)
    {
        QPushButton *b = new QPushButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, w, h);
        b->setFont(font);
        b->setCursor(Qt::PointingHandCursor);
        b->setFlat(true);
        return b;
    }
};
} // namespace Ui

// ---------------------------------------------------------------------------------------------

qDlgNetControl::qDlgNetControl(DoWork *worker, const DeviceInfo &info, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::qDlgNetControl)
{
    // With no system frame, moving the dialog is left to the mouse handlers below.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Must come first: each line after it reaches widgets through ui.
    ui->setupUi(this);

    searchInfo = new SearchInfoDialog(this);
    messageBox = new UpdateSuccessfulDialog(this);
    this->worker = worker;
    deviceInfo = info;
    connecting = false;

    // The false argument only loads info into the four fields; it checks nothing.
    validateNetworkSettings(false);
    setPage(1);

    QTableWidget *table = ui->tableWidget;
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setColumnWidth(0, 32);
    table->setColumnWidth(1, 155);
    table->setColumnWidth(2, 155);
    // The rows are set to 10 px, though the style's font may set the height actually shown.
    for (int row = 0; row < table->rowCount(); ++row)
        table->setRowHeight(row, 10);
    QHeaderView *header = table->horizontalHeader();
    header->setStyleSheet(QStringLiteral(
        "QHeaderView::section {background-color: #666666;color: white;font-size: 12px;"
        "padding-left: 0px;border: 1px solid #ececec;}height: 24px;"));
    header->resizeSection(0, 32);
    header->resizeSection(1, 155);
    header->resizeSection(2, 155);
    header->setSectionsMovable(false);
    header->setSectionResizeMode(QHeaderView::Fixed);

    ui->pushButton_reboot->hide();
    ui->pushButton_reset->hide();
    ui->pushButton_update->hide();
    ui->pushButton_exit->hide();

    // Each octet must be 25x up to 255, 2[0-4]x, 1xx, or up to two digits, including none. So
    // "300" is refused, but "192.168..1" still matches, which is why validateNetworkSettings
    // parses the text again.
    ipValidator = new QRegExpValidator(
        QRegExp(QStringLiteral(
                    "((25[0-5]|2[0-4]\\d|1\\d{2}|\\d{0,2})\\.){3}(25[0-5]|2[0-4]\\d|1\\d{2}|\\d{0,2})"),
                Qt::CaseSensitive),
        this);
    ui->lineEdit_IP_Addr->setValidator(ipValidator);
    ui->lineEdit_IP_Netmask->setValidator(ipValidator);
    ui->lineEdit_IP_Gateway->setValidator(ipValidator);

    // With no worker the dialog can still search, but connecting, disconnecting and commands reach
    // nobody.
    if (worker) {
        // String-based connections are matched at run time, so a wrong signature only yields a
        // warning and no link.
        connect(this, SIGNAL(connectToDevice(QString, unsigned short)), worker,
                SLOT(TCPConnect(QString, unsigned short)));
        connect(this, SIGNAL(disconnectTcp()), worker, SLOT(closeSolt()));
        connect(this, SIGNAL(sendCmdSignal(QByteArray)), worker, SLOT(sendCmd(QByteArray)));
        connect(worker, SIGNAL(connectStatus(bool)), this, SLOT(connectStatusSlot(bool)));
        connect(worker, SIGNAL(connectIp(bool, QString)), this, SLOT(connectIpSlot(bool, QString)));
    }

    searchCommand = QByteArray(kSearchRequest);

    sendSocket = new QUdpSocket(this);
    recvSocket = new QUdpSocket(this);
    // ShareAddress lets sendSocket bind the same answerPort on one interface's address while
    // recvSocket holds it on every address.
    recvSocket->bind(QHostAddress::AnyIPv4, answerPort, QUdpSocket::ShareAddress);
    connect(recvSocket, SIGNAL(readyRead()), this, SLOT(readPendingDatagrams()));
    // An answer sent straight to the address a request came from is delivered, on some
    // systems, to the more specifically bound sending socket: read that one too.
    connect(sendSocket, SIGNAL(readyRead()), this, SLOT(readPendingDatagrams()));

    // Locks the dialog to the size setupUi gave it.
    setFixedSize(size());

    searchTimer = new QTimer(this);
    searchTimer->setInterval(searchWindowMs);
    searchTimer->setSingleShot(true);
    // Closing searchInfo ends the exec() that on_pushButton_refresh_clicked blocks in, so the
    // search lasts one searchWindowMs.
    connect(searchTimer, SIGNAL(timeout()), searchInfo, SLOT(close()));

    connectGuard = new QTimer(this);
    connectGuard->setSingleShot(true);
    // Single shot; on_tableWidget_cellDoubleClicked starts it and endConnecting stops it.
    connect(connectGuard, SIGNAL(timeout()), this, SLOT(connectGuardExpired()));
}

qDlgNetControl::~qDlgNetControl()
{
    // Going: a value typed and not committed is dropped, and no slot of this dialog runs
    // while QDialog and QWidget hide what is left of it.
    dropUncommittedEdits(this);
    // Balances the override cursor pushed when the connect began, since no reply can clear it once
    // the dialog is gone.
    if (connecting)
        QApplication::restoreOverrideCursor();
    delete ui;
}

// --- search routes ---------------------------------------------------------------------------

QList<SearchRoute> qDlgNetControl::interfaceSearchRoutes()
{
    QList<SearchRoute> routes;
    const QNetworkInterface::InterfaceFlags wanted =
        QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanBroadcast;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        const auto flags = iface.flags();
        if ((flags & wanted) != wanted || (flags & QNetworkInterface::IsLoopBack))
            continue;
        const auto entries = iface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                routes.append({entry.ip(), QHostAddress(QHostAddress::Broadcast)});
        }
    }
    return routes;
}

// Passing an empty provider brings back the interface routes, since searchRoutes tests the
// provider before calling it.
void qDlgNetControl::setSearchRouteProvider(SearchRouteProvider provider)
{
    routeProvider() = std::move(provider);
}

QList<SearchRoute> qDlgNetControl::searchRoutes()
{
    const SearchRouteProvider &provider = routeProvider();
    return provider ? provider() : interfaceSearchRoutes();
}

// --- pages -----------------------------------------------------------------------------------

int qDlgNetControl::currentPage() const
{
    return ui->stackedWidget->currentIndex();
}

// Index 0 is settings and 1 is search; any other index gets the connected-page title.
void qDlgNetControl::setPage(int index)
{
    ui->stackedWidget->setCurrentIndex(index);
    if (index == 0)
        ui->titleLabel->setText(tr("RESET IP & DEVICE NAME"));
    else if (index == 1)
        ui->titleLabel->setText(tr("CONNECT & SEARCH"));
    else
        ui->titleLabel->setText(tr("CONNECT & SETUP"));
}

// --- search ----------------------------------------------------------------------------------

void qDlgNetControl::clearTable()
{
    // clearContents deletes every item, so column 0 is numbered again from 1 to kTableRows.
    QTableWidget *table = ui->tableWidget;
    table->clearContents();
    for (int row = 0; row < kTableRows; ++row)
        table->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
}

void qDlgNetControl::setDeviceRow(int row, const DeviceInfo &info)
{
    if (row < 0 || row >= kTableRows)
        return;
    QString ipText = info.ip;
    if (info.cnct)
        ipText += tr("(connected)");
    ui->tableWidget->setItem(row, 1, new QTableWidgetItem(ipText));
    ui->tableWidget->setItem(row, 2, new QTableWidgetItem(info.name));
}

// Clears and sends under searchMutex. Datagrams still waiting on sendSocket are collected in early
// and fed to takeAnswer only after the lock is gone, because takeAnswer locks searchMutex itself.
// They arrive after the clear, so they count toward this search.
void qDlgNetControl::startDeviceSearch()
{
    QList<QByteArray> early;
    {
        QMutexLocker lock(&searchMutex);
        clearTable();
        deviceMap.clear();
        if (sendSocket && !searchCommand.isEmpty()) {
            const QList<SearchRoute> routes = searchRoutes();
            for (const SearchRoute &route : routes) {
                // Rebinding drops whatever the previous binding had received.
                while (sendSocket->state() == QAbstractSocket::BoundState && sendSocket->hasPendingDatagrams()) {
                    QByteArray datagram(int(qMax<qint64>(0, sendSocket->pendingDatagramSize())), '\0');
                    sendSocket->readDatagram(datagram.data(), datagram.size());
                    early.append(datagram);
                }
                // Closes the old binding so the socket can bind to the next route's address. The
                // request then leaves from that address, and answers sent back to that address and
                // answerPort land here.
                sendSocket->abort();
                sendSocket->bind(route.bindAddress, answerPort, QUdpSocket::ShareAddress);
                sendSocket->writeDatagram(searchCommand, route.target, searchPort);
            }
        }
    }
    for (const QByteArray &datagram : qAsConst(early))
        takeAnswer(datagram);
}

void qDlgNetControl::readPendingDatagrams()
{
    // Drains both sockets. An unbound socket is skipped, as sendSocket is before the first search.
    // A pending size of -1 is clamped to 0, and a failed read stops that socket.
    for (QUdpSocket *socket : {recvSocket, sendSocket}) {
        while (socket && socket->state() == QAbstractSocket::BoundState && socket->hasPendingDatagrams()) {
            QByteArray datagram(int(qMax<qint64>(0, socket->pendingDatagramSize())), '\0');
            const qint64 got = socket->readDatagram(datagram.data(), datagram.size());
            if (got < 0)
                break;
            datagram.truncate(int(got));
            takeAnswer(datagram);
        }
    }
}

void qDlgNetControl::takeAnswer(const QByteArray &datagram)
{
    // Oversized datagrams are dropped before any decoding or parsing.
    if (datagram.size() > maxAnswerBytes)
        return;
    const QString text = UnitText::decode(datagram);
    // Any host on the LAN can send to this port; the DOM parser recurses once per level.
    if (DoWork::elementDepth(text, DoWork::maxElementDepth) > DoWork::maxElementDepth)
        return;
    QDomDocument doc;
    doc.setContent(text);
    const QDomElement root = doc.documentElement();
    // Only an HDev root counts, so the search request echoed back, whose root is HSrchHost, is
    // ignored.
    if (root.tagName() != QLatin1String("HDev"))
        return;
    const QString ip = root.attribute(QStringLiteral("ip"));
    // The first answer for an ip wins, so a unit heard on both sockets or on two routes is listed
    // once. Past maxDevices, later units are dropped. The ip text is not checked as an address
    // here; connecting parses it.
    if (ip.size() > maxFieldLength || deviceMap.contains(ip) || deviceMap.size() >= maxDevices)
        return;

    DeviceInfo info;
    info.ip = ip;
    // Over-long fields are cut to maxFieldLength rather than refused; only an over-long ip drops
    // the answer.
    info.mask = root.attribute(QStringLiteral("mask")).left(maxFieldLength);
    info.gtway = root.attribute(QStringLiteral("gtway")).left(maxFieldLength);
    info.name = root.attribute(QStringLiteral("name")).left(maxFieldLength);
    bool ok = false;
    // Any non-zero whole number marks the unit as connected; missing or non-numeric text counts as
    // not connected.
    const int cnct = root.attribute(QStringLiteral("cnct")).toInt(&ok, 10);
    info.cnct = ok && cnct != 0;
    // The search answer carries no address mode, so dhcp starts false.
    info.dhcp = false;

    QMutexLocker lock(&searchMutex);
    deviceMap.insert(ip, info);
    // The row is the entry count less one, so the third unit stored goes into row 2, numbered "3".
    setDeviceRow(deviceMap.size() - 1, info);
}

// Repacks the rows after an entry is removed, in the map's own order, and stops at kTableRows.
void qDlgNetControl::rebuildDeviceTable()
{
    clearTable();
    int row = 0;
    for (auto it = deviceMap.cbegin(); it != deviceMap.cend() && row < kTableRows; ++it, ++row)
        setDeviceRow(row, it.value());
}

void qDlgNetControl::on_pushButton_refresh_clicked()
{
    // No new search while a connect is pending.
    if (connecting)
        return;
    startDeviceSearch();
    searchTimer->start(searchWindowMs);
    // A nested event loop: datagrams keep arriving and filling the table until searchTimer closes
    // searchInfo.
    searchInfo->exec();
    if (deviceMap.isEmpty()) {
        messageBox->setMessage(tr("No available devices found!"));
        messageBox->exec();
    }
}

// --- connection ------------------------------------------------------------------------------

void qDlgNetControl::on_pushButton_connect_clicked()
{
    // currentRow is -1 when nothing is selected, and then nothing happens.
    const int row = ui->tableWidget->currentRow();
    if (row >= 0)
        on_tableWidget_cellDoubleClicked(row, 0);
}

void qDlgNetControl::on_tableWidget_cellDoubleClicked(int row, int column)
{
    Q_UNUSED(column);
    // One link at a time: ignored while the worker is connected or an attempt is pending.
    if ((worker && worker->isConnected()) || connecting)
        return;
    const QTableWidgetItem *item = ui->tableWidget->item(row, 1);
    // Empty rows have no item in column 1.
    if (!item)
        return;
    QString text = item->text();
    const int paren = text.indexOf(QLatin1Char('('));
    if (paren >= 0)
        text.truncate(paren);
    QHostAddress address;
    if (!address.setAddress(text))
        return;
    // The parsed form is the lookup key, so a unit whose ip attribute is written in another form
    // finds no entry, and deviceInfo becomes a default DeviceInfo.
    const QString ip = address.toString();
    deviceInfo = deviceMap.value(ip, DeviceInfo());

    // A unit reporting cnct is busy with another client; the user is told and nothing is sent.
    if (deviceInfo.cnct) {
        QMessageBox box(QMessageBox::Warning, tr("Warning"),
                        tr("The device has established a connection.\n To connect, disconnect and try connecting again."),
                        QMessageBox::NoButton, nullptr);
        box.addButton(tr("OK"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }

    // The snapshot lets on_pushButton_apply_clicked undo a cancelled edit and find the map entry
    // to drop.
    savedDeviceInfo = deviceInfo;
    emit connectToDevice(ip, controlPort);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    connecting = true;
    // Never give up before the worker's own wait has ended.
    connectGuard->start(qMax(connectGuardMs, DoWork::connectWaitMs + connectGuardMarginMs));
}

// A second call stops the idle timer and restores no cursor, because connecting is already false.
void qDlgNetControl::endConnecting()
{
    connectGuard->stop();
    // Only undo the cursor this dialog set; another window's cursor is not ours to drop.
    if (connecting)
        QApplication::restoreOverrideCursor();
    connecting = false;
}

// This runs for any status the worker reports, not only for an attempt begun here; when nothing
// was pending, endConnecting restores no cursor.
void qDlgNetControl::connectStatusSlot(bool ok)
{
    if (ok) {
        // Reloads the settings fields from deviceInfo so the settings page starts from the chosen
        // unit's values.
        validateNetworkSettings(false);
        setPage(2);
    } else {
        setPage(1);
    }
    endConnecting();
}

void qDlgNetControl::connectGuardExpired()
{
    if (!connecting)
        return;
    // A request that met a link already up gets no answer: show what the worker has.
    setPage(worker && worker->isConnected() ? 2 : 1);
    endConnecting();
}

void qDlgNetControl::connectIpSlot(bool connected, QString ip)
{
    // A unit not in deviceMap is passed on with an empty name.
    const QString name = deviceMap.contains(ip) ? deviceMap.value(ip).name : QString();
    emit connetInfo(connected, ip, name);
}

void qDlgNetControl::on_pushButton_disconnect_clicked()
{
    // Without a live link the button does nothing and the page stays as it is.
    if (worker && worker->isConnected()) {
        emit disconnectTcp();
        setPage(1);
    }
}

void qDlgNetControl::closeTcpConnectSlot()
{
    on_pushButton_disconnect_clicked();
}

void qDlgNetControl::on_pushButton_close_clicked()
{
    // The dialog stays open until the connect attempt has ended.
    if (!connecting)
        close();
}

// --- network settings ------------------------------------------------------------------------

namespace {

// Parses an IPv4 address as the settings page takes it; anything else is the null address.
QHostAddress parseIpv4(const QString &text)
{
    // Text that parses but is IPv6, such as "::1", also yields the null address.
    QHostAddress address;
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return QHostAddress();
    return address;
}

QString optionalPart(const char *pattern, const QString &value)
{
    // An empty value leaves the whole attribute out, not just its text.
    if (value.isEmpty())
        return QString();
    return QString::fromLatin1(pattern).arg(UnitText::escapeXml(value));
}

QString namePart(const QString &name)
{
    // Cut to 16 characters: a 20-character name sends only its first 16.
    return optionalPart(" name=\"%1\"", name.left(16));
}

} // namespace

// With store false it copies deviceInfo into the fields and returns true. With store true it
// parses the fields and runs the checks below in order, and only the first failure is reported. On
// success the addresses are stored back into deviceInfo in canonical form.
bool qDlgNetControl::validateNetworkSettings(bool store)
{
    if (!store) {
        ui->lineEdit_IP_Addr->setText(deviceInfo.ip);
        ui->lineEdit_IP_Gateway->setText(deviceInfo.gtway);
        ui->lineEdit_IP_Netmask->setText(deviceInfo.mask);
        ui->lineEdit_IDName->setText(deviceInfo.name);
        return true;
    }

    const QString addrText = ui->lineEdit_IP_Addr->text();
    const QString maskText = ui->lineEdit_IP_Netmask->text();
    const QString gateText = ui->lineEdit_IP_Gateway->text();
    const QHostAddress address = parseIpv4(addrText);
    const QHostAddress netmask = parseIpv4(maskText);
    const QHostAddress gateway = parseIpv4(gateText);
    // A null address gives 0 here, so a missing mask makes m 0.
    const quint32 a = address.toIPv4Address();
    const quint32 m = netmask.toIPv4Address();
    const quint32 firstOctet = a >> 24;

    QString error;
    if (address.isNull() || firstOctet == 0 || firstOctet == 127 || firstOctet > 223)
        error = tr("Invalid IP address");
    else if ((maskText.size() > 3 && netmask.isNull()) || ((~m) & (0u - m)) != 0)
        error = tr("Invalid subnet mask");
    else if ((a & m) == a || a + 1u == (a & m) - m)
        error = tr("Invalid IP address");
    else if (gateText.size() > 3 && gateway.isNull())
        error = tr("Invalid network gateway");
    else if (!gateway.isNull()
             && !gateway.isInSubnet(QHostAddress::parseSubnet(
                 address.toString() + QLatin1Char('/') + (netmask.isNull() ? QString() : netmask.toString()))))
        error = tr("Gateway is not in the subnet");

    if (error.isEmpty()) {
        deviceInfo.ip = address.toString();
        deviceInfo.mask = netmask.isNull() ? QString() : netmask.toString();
        deviceInfo.gtway = gateway.isNull() ? QString() : gateway.toString();
    } else {
        showError(error);
    }

    // A non-empty name is taken even when the addresses fail; apply then returns at once without
    // sending anything.
    if (!ui->lineEdit_IDName->text().isEmpty())
        deviceInfo.name = ui->lineEdit_IDName->text();
    return error.isEmpty();
}

void qDlgNetControl::showError(const QString &message)
{
    // No parent and only one accept button, so the box closes only through OK.
    QMessageBox box(QMessageBox::Critical, tr("ERROR！"), message, QMessageBox::NoButton, nullptr);
    box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.exec();
}

// For dhcp with the name "Stage" the text is <HDhcp opt="1" name="Stage"></HDhcp> plus a newline,
// and UnitText::encode turns it into the bytes sent.
QByteArray qDlgNetControl::dhcpCommand(bool dhcp, const QString &name)
{
    const QString text = QStringLiteral("<HDhcp opt=\"%1\"%2></HDhcp>\n")
                             .arg(QString::number(dhcp ? 1 : 0), namePart(name));
    return UnitText::encode(text);
}

QByteArray qDlgNetControl::staticAddressCommand(const DeviceInfo &info, const QString &name)
{
    // One pass over the template, so a '%' inside a value is never taken as a placeholder.
    const QString text = QStringLiteral("<HDev ip=\"%1\"%2%3%4></HDev>\n")
                             .arg(UnitText::escapeXml(info.ip), optionalPart(" mask=\"%1\"", info.mask),
                                  optionalPart(" gtway=\"%1\"", info.gtway), namePart(name));
    return UnitText::encode(text);
}

void qDlgNetControl::on_pushButton_apply_clicked()
{
    // A failed check has already shown its error; nothing is asked or sent.
    if (!validateNetworkSettings(true))
        return;
    const int index = ui->comboBox->currentIndex();

    QMessageBox box(QMessageBox::Warning, tr("Warning！"),
                    index != 0 ? tr("Application the configuration will restart the DSP. \n\n Are you sure continue?")
                               : tr("Are you sure to use dhcp mode?"),
                    QMessageBox::NoButton, nullptr);
    QPushButton *ok = box.addButton(tr("OK"), QMessageBox::AcceptRole);
    // Not a reject role: the question has no escape button and closes only through its buttons.
    box.addButton(tr("CANCEL"), QMessageBox::ActionRole);
    box.setDefaultButton(ok);
    box.exec();
    // Any answer but OK undoes what validateNetworkSettings stored in deviceInfo.
    if (box.clickedButton() != ok) {
        deviceInfo = savedDeviceInfo;
        return;
    }

    const QString name = ui->lineEdit_IDName->text();
    deviceInfo.dhcp = (index == 0);
    // The mode command always goes first; a static address follows as a second command only for
    // index 1.
    emit sendCmdSignal(dhcpCommand(index == 0, name));
    if (index != 0)
        emit sendCmdSignal(staticAddressCommand(deviceInfo, name));

    // The unit may change its address, so the link is closed and its old entry leaves the list
    // until a new search finds it.
    setPage(1);
    emit disconnectTcp();
    deviceMap.remove(savedDeviceInfo.ip);
    rebuildDeviceTable();
}

void qDlgNetControl::on_pushButton_cancel_clicked()
{
    // Typed values are dropped: the fields go back to deviceInfo before the connected page
    // returns.
    validateNetworkSettings(false);
    setPage(2);
}

void qDlgNetControl::on_pushButton_changeIP_clicked()
{
    // The fields show what connectStatusSlot or the last cancel loaded.
    setPage(0);
}

void qDlgNetControl::on_comboBox_currentIndexChanged(int index)
{
    // Changing the mode also drops values typed into the fields. Only static, index 1, lets the
    // three addresses be edited.
    validateNetworkSettings(false);
    const bool editable = index != 0;
    ui->lineEdit_IP_Addr->setEnabled(editable);
    ui->lineEdit_IP_Netmask->setEnabled(editable);
    ui->lineEdit_IP_Gateway->setEnabled(editable);
}

void qDlgNetControl::setDhcp(int opt)
{
    deviceInfo.dhcp = opt != 0;
    savedDeviceInfo.dhcp = opt != 0;
    // Non-zero opt means dhcp, index 0; zero means static, index 1.
    const int index = opt != 0 ? 0 : 1;
    ui->comboBox->setCurrentIndex(index);
    // Called directly because the combo emits its signal only when the index changes. When it does
    // change, the slot runs twice, which only reloads the same values.
    on_comboBox_currentIndexChanged(index);
}

// --- window handling -------------------------------------------------------------------------

void qDlgNetControl::mousePressEvent(QMouseEvent *event)
{
    // dragPos carries the press position into mouseMoveEvent.
    FramelessDrag::press(dragPos, event);
}

void qDlgNetControl::mouseMoveEvent(QMouseEvent *event)
{
    FramelessDrag::move(this, dragPos, event);
}

void qDlgNetControl::paintEvent(QPaintEvent *event)
{
    // Given the 364 by 336 size that setupUi fixed.
    FramelessDrag::keepFixedSize(this, event, QSize(kWidth, kHeight));
}

void qDlgNetControl::showEvent(QShowEvent *event)
{
    // Not handed on: the dialog stays where it was put instead of being centred.
    Q_UNUSED(event);
    // Every showing of the list page starts a fresh search; the other pages start none.
    if (ui->stackedWidget->currentIndex() == 1)
        startDeviceSearch();
}

void qDlgNetControl::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi empties the window title and resets the combo texts but leaves the title
        // label alone, so setPage sets it again for the current page.
        ui->retranslateUi(this);
        setPage(ui->stackedWidget->currentIndex());
    }
}
