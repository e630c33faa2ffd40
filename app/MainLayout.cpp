// Construction of the window: its controls with their initial values, their arrangement and the tab order.

#include "app/MainUnit.h"
#include "app/widgets/AccessKeyCheckBox.h"
#include "app/widgets/FieldKeys.h"
#include "app/widgets/FileNameEdit.h"
#include "app/widgets/PathOffer.h"
#include "app/widgets/SortedListBox.h"
#include "app/widgets/TitleDelegate.h"
#include "vocabulary/BuiltInEntries.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace {

template <class TWidget>
TWidget* Named(TWidget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The caption as a screen reader should read it: without the access-key marker ("&&" stays one "&") and
// without the trailing colon (and the blank French puts before it).
QString SpokenCaption(const QString& caption)
{
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        spoken += caption[i];
    }
    if (spoken.endsWith(u':'))
        spoken.chop(1);
    return spoken.trimmed();
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy)
{
    auto* label = Named(new QLabel(caption, parent), name);
    if (buddy) {
        label->setBuddy(buddy);
        // Qt names a control after its buddy label only when both share a parent, and names a combo box after
        // its current text; the accessible name is set so screen readers announce every labelled control alike.
        buddy->setAccessibleName(SpokenCaption(caption));
    }
    return label;
}

// A field takes whatever is pasted into it whole: Qt's default of 32,767 characters would cut arguments short.
void TakeAnyLength(QLineEdit* field)
{
    field->setMaxLength(std::numeric_limits<int>::max());
}

// The lists' designed height, and the least they keep on a screen too small for it: a few rows.
constexpr int kDesignedListHeight = 172;
constexpr int kSmallestListHeight = 64;

QFrame* MakeSeparator(QWidget* parent, const char* name, QFrame::Shape shape)
{
    auto* line = Named(new QFrame(parent), name);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}   // namespace

void TMain::CreateControls()
{
    fnQuakeDir = Named(new TFileNameEdit(TFileNameEdit::TKind::Folder, this), "fnQuakeDir");
    fnQuakeDir->BrowseButton()->setAccessibleName(tr("Browse for the Quake directory"));
    fnQuakeDir->Edit()->setAccessibleDescription(tr("F4 browses for the folder"));
    quakeDirLabel = MakeLabel(this, "quakeDirLabel", tr("&Quake directory:"), fnQuakeDir->Edit());
    fnEngine = Named(new TFileNameEdit(TFileNameEdit::TKind::File, this), "fnEngine");
    fnEngine->BrowseButton()->setAccessibleName(tr("Browse for the engine executable"));
    fnEngine->Edit()->setAccessibleDescription(tr("F4 browses for the file"));
    engineLabel = MakeLabel(this, "engineLabel", tr("&Engine executable:"), fnEngine->Edit());
    // The engines found and used, in a list that completes what is typed and drops down whole.
    fnEngine->AddListButton(tr("Known engines"));
    FEngineOffer = new TPathOffer(fnEngine->Edit(), QStringLiteral("KnownEngines"));
    pathsSeparator = MakeSeparator(this, "pathsSeparator", QFrame::HLine);

    lbGames = Named(new TGamesListBox(this), "lbGames");
    gamesLabel = MakeLabel(this, "gamesLabel", tr("&Games:"), lbGames);
    lbMaps = Named(new TMapsListBox(this), "lbMaps");
    lbMaps->setItemDelegate(new TTitleDelegate(lbMaps));
    mapsLabel = MakeLabel(this, "mapsLabel", tr("&Maps:"), lbMaps);

    edArgs = Named(new QLineEdit(this), "edArgs");
    argsLabel = MakeLabel(this, "argsLabel", tr("&Additional arguments:"), edArgs);
    edCmdLine = Named(new QLineEdit(this), "edCmdLine");
    edCmdLine->setReadOnly(true);
    cmdLineLabel = MakeLabel(this, "cmdLineLabel", tr("Command line:"), edCmdLine);
    // The field shows the engine's file name; what really runs, with the full path and the platform's quoting, is
    // copied from its menu or with Ctrl+Shift+C.
    auto* copyCommand = new QAction(tr("Copy Command to Run"), edCmdLine);
    copyCommand->setObjectName(QStringLiteral("copyCommandAction"));
    copyCommand->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyCommand->setShortcutContext(Qt::WidgetShortcut);
    edCmdLine->addAction(copyCommand);
    connect(copyCommand, &QAction::triggered, this, [this] { CopyCommand(); });
    // A shortcut that runs the chosen game and map again without the window.
    auto* createShortcut = new QAction(tr("Create Shortcut"), edCmdLine);
    createShortcut->setObjectName(QStringLiteral("createShortcutAction"));
    createShortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    createShortcut->setShortcutContext(Qt::WidgetShortcut);
    edCmdLine->addAction(createShortcut);
    connect(createShortcut, &QAction::triggered, this, [this] { FBinder->Act([this] { CreateShortcutForChoice(); }); });
    edCmdLine->setAccessibleDescription(
        tr("Ctrl+Shift+C copies the command, Ctrl+Shift+S creates a shortcut that runs it"));
    edCmdLine->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edCmdLine, &QWidget::customContextMenuRequested, this,
            [this, copyCommand, createShortcut](const QPoint& at) {
                QMenu* menu = edCmdLine->createStandardContextMenu();
                menu->addSeparator();
                menu->addAction(copyCommand);
                menu->addAction(createShortcut);
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(edCmdLine->mapToGlobal(at));
            });
    for (QLineEdit* field : {fnQuakeDir->Edit(), fnEngine->Edit(), edArgs, edCmdLine})
        TakeAnyLength(field);
    for (QWidget* field : {fnQuakeDir->Edit(), fnEngine->Edit(), edArgs})
        TypeNothingWithAlt(field);

    btRefresh = Named(new QPushButton(tr("Re&fresh"), this), "btRefresh");
    btRun = Named(new QPushButton(tr("&Run"), this), "btRun");
    btRun->setDefault(true);
    btExit = Named(new QPushButton(tr("E&xit"), this), "btExit");

    optionsLabel = MakeLabel(this, "optionsLabel", tr("Options:"), nullptr);
    cbHipnotic = Named(new TAccessKeyCheckBox(tr("&Hipnotic"), this), "cbHipnotic");
    //: The box has no access key: Alt+G is the Games list's. A translation marks no letter.
    cbRogue = Named(new TAccessKeyCheckBox(tr("Ro&gue"), this), "cbRogue");
    // The caption marks g, but "&Games:" owns Alt+G: the box keeps the underline and gets no access key.
    cbRogue->setShortcut(QKeySequence());
    cbQuoth = Named(new TAccessKeyCheckBox(tr("Q&uoth"), this), "cbQuoth");
    cbNehahra = Named(new TAccessKeyCheckBox(tr("&Nehahra"), this), "cbNehahra");
    cbQuoth->setVisible(false);
    cbNehahra->setVisible(false);

    cmbMode = Named(new QComboBox(this), "cmbMode");
    cmbMode->setEditable(true);
    cmbMode->setInsertPolicy(QComboBox::NoInsert);
    cmbMode->setCompleter(nullptr);
    cmbMode->addItems({BuiltInEntry::kDefaultMode.toString(), BuiltInEntry::kDesktopMode.toString()});
    cmbMode->setCurrentIndex(1);
    modeLabel = MakeLabel(this, "modeLabel", tr("Mo&de:"), cmbMode);
    // The text field inside the box is a control of its own to a screen reader; it takes the box's name.
    cmbMode->lineEdit()->setAccessibleName(cmbMode->accessibleName());
    TypeNothingWithAlt(cmbMode);
    TypeNothingWithAlt(cmbMode->lineEdit());
    expansionsSeparator = MakeSeparator(this, "expansionsSeparator", QFrame::VLine);
    cbWindow = Named(new TAccessKeyCheckBox(tr("&Window"), this), "cbWindow");
    cbBpp = Named(new TAccessKeyCheckBox(tr("32 bpp"), this), "cbBpp");
    cbBpp->setChecked(true);

    cmbSkill = Named(new QComboBox(this), "cmbSkill");
    cmbSkill->addItems({tr("Default"), tr("Easy"), tr("Normal"), tr("Hard"), tr("Nightmare")});
    cmbSkill->setCurrentIndex(2);
    skillLabel = MakeLabel(this, "skillLabel", tr("&Skill:"), cmbSkill);

    btQuakeInjector = Named(new QPushButton(tr("Quake &Injector"), this), "btQuakeInjector");
    btQuakeInjector->setVisible(false);
    // A zip dropped on the window goes to the catalogue's installer.
    setAcceptDrops(true);
    btCatalogue = Named(new QPushButton(tr("&Catalogue…"), this), "btCatalogue");
    btSessions = Named(new QPushButton(tr("Sa&ves && demos…"), this), "btSessions");
}

void TMain::ArrangeControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 8, 12, 8);
    root->setSpacing(6);

    auto* paths = new QGridLayout;
    paths->setColumnMinimumWidth(0, 100);
    paths->addWidget(quakeDirLabel, 0, 0);
    paths->addWidget(fnQuakeDir, 0, 1);
    paths->addWidget(engineLabel, 1, 0);
    paths->addWidget(fnEngine, 1, 1);
    root->addLayout(paths);
    root->addWidget(pathsSeparator);

    auto* lists = new QGridLayout;
    lists->setVerticalSpacing(4);
    lists->addWidget(gamesLabel, 0, 0);
    lists->addWidget(mapsLabel, 0, 1);
    lists->addWidget(lbGames, 1, 0);
    lists->addWidget(lbMaps, 1, 1);
    lbGames->setMinimumWidth(196);
    lbMaps->setMinimumWidth(196);
    root->addLayout(lists);

    // The base mods' boxes come and go with the game chosen: beside the caption, where they neither widen the window
    // (which must fit a small screen) nor, keeping their room while hidden, change its height.
    auto* optionsHeading = new QHBoxLayout;
    optionsHeading->addWidget(optionsLabel);
    optionsHeading->addSpacing(12);
    for (QCheckBox* baseMod : {cbQuoth, cbNehahra}) {
        QSizePolicy keepsItsRoom = baseMod->sizePolicy();
        keepsItsRoom.setRetainSizeWhenHidden(true);
        baseMod->setSizePolicy(keepsItsRoom);
        optionsHeading->addWidget(baseMod);
    }
    optionsHeading->addStretch();
    root->addLayout(optionsHeading);
    auto* options = new QHBoxLayout;
    options->addWidget(cbHipnotic);
    options->addWidget(cbRogue);
    options->addWidget(expansionsSeparator);
    options->addWidget(modeLabel);
    options->addWidget(cmbMode);
    // Room for a mode such as 2560x1440 typed or stored later, not only for the two fixed entries.
    cmbMode->setMinimumContentsLength(9);
    TakeAnyLength(cmbMode->lineEdit());
    options->addWidget(cbBpp);
    options->addWidget(cbWindow);
    options->addStretch();
    root->addLayout(options);

    auto* skillAndArgs = new QGridLayout;
    skillAndArgs->setVerticalSpacing(4);
    skillAndArgs->addWidget(skillLabel, 0, 0);
    skillAndArgs->addWidget(argsLabel, 0, 1);
    skillAndArgs->addWidget(cmbSkill, 1, 0);
    skillAndArgs->addWidget(edArgs, 1, 1);
    skillAndArgs->setColumnStretch(1, 1);
    root->addLayout(skillAndArgs);

    root->addWidget(cmdLineLabel);
    root->addWidget(edCmdLine);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btRefresh);
    buttons->addWidget(btQuakeInjector);
    buttons->addWidget(btCatalogue);
    buttons->addWidget(btSessions);
    buttons->addStretch();
    buttons->addWidget(btRun);
    buttons->addWidget(btExit);
    root->addSpacing(6);
    root->addLayout(buttons);

    FitWindow(std::numeric_limits<int>::max());
}

void TMain::FitWindow(int availableHeight)
{
    // A fixed window: the designed client area, larger only where the font needs it. The minimum hint, not the
    // preferred one: the lists would ask for more room than the design gives them.
    const auto fixedSize = [this](int listHeight) {
        lbGames->setMinimumHeight(listHeight);
        lbMaps->setMinimumHeight(listHeight);
        // The nested layouts keep what they measured until told otherwise.
        for (QLayout* part : findChildren<QLayout*>())
            part->invalidate();
        const QSize size = minimumSizeHint();
        return listHeight < kDesignedListHeight ? size.expandedTo(QSize(420, 0)) : size.expandedTo(QSize(420, 460));
    };
    QSize size = fixedSize(kDesignedListHeight);
    if (size.height() > availableHeight)
        size = fixedSize(std::max(kSmallestListHeight, kDesignedListHeight - (size.height() - availableHeight)));
    setFixedSize(size);
}

void TMain::SetTabOrder()
{
    const QList<QWidget*> order{
        fnQuakeDir->Edit(), fnEngine->Edit(), lbGames,     lbMaps,     cbHipnotic, cbRogue, cbQuoth,
        cbNehahra,          cmbMode,          cbBpp,       cbWindow,   cmbSkill,   edArgs,  edCmdLine,
        btRefresh,          btQuakeInjector,  btCatalogue, btSessions, btRun,      btExit,
    };
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}
