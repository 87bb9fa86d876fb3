#include "Accessibilita.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextLayout>
#include <QTimer>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <utility>

#include "ConfiniTesto.h"

namespace {

// What each marked widget is to a screen reader; unmarked ones keep Qt's own.
constexpr const char* Marchio = "garvelo_accessibile";
enum class Genere : std::uint8_t { Nessuno, Finestra, Casella, Risultato, Parte, Avviso };

// What all the interfaces made here have in common, to tell them from Qt's.
class Nostra {
public:
    Nostra() = default;
    Nostra(const Nostra&) = delete;
    Nostra& operator=(const Nostra&) = delete;
    Nostra(Nostra&&) = delete;
    Nostra& operator=(Nostra&&) = delete;
    virtual ~Nostra() = default;
};

// A text of one line, as the entries and the result fields show it. Its
// pieces come from PezzoDiTesto, its character extents from where the text
// is drawn, so that a screen reader can read it, place it and move in it.
class TestoAccessibile : public QAccessibleWidget, public QAccessibleTextInterface, public Nostra {
public:
    using QAccessibleWidget::QAccessibleWidget;
    using QAccessibleWidget::text;

    void* interface_cast(QAccessible::InterfaceType Tipo) override {
        if (Tipo == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(Tipo);
    }

    QString textBeforeOffset(int Offset, QAccessible::TextBoundaryType Confine, int* Inizio,
                             int* Fine) const override {
        return PezzoDiTesto(Testo(), Offset, cursorPosition(), Confine, VersoPezzo::Prima, Inizio,
                            Fine);
    }
    QString textAtOffset(int Offset, QAccessible::TextBoundaryType Confine, int* Inizio,
                         int* Fine) const override {
        return PezzoDiTesto(Testo(), Offset, cursorPosition(), Confine, VersoPezzo::In, Inizio,
                            Fine);
    }
    QString textAfterOffset(int Offset, QAccessible::TextBoundaryType Confine, int* Inizio,
                            int* Fine) const override {
        return PezzoDiTesto(Testo(), Offset, cursorPosition(), Confine, VersoPezzo::Dopo, Inizio,
                            Fine);
    }

    QString text(int Inizio, int Fine) const override {
        const QString T = Testo();
        const qsizetype Da = std::clamp<qsizetype>(Inizio, 0, T.size());
        const qsizetype A = Fine < 0 ? T.size() : std::clamp<qsizetype>(Fine, Da, T.size());
        return T.mid(Da, A - Da);
    }
    int characterCount() const override { return static_cast<int>(Testo().size()); }

    QRect characterRect(int Pos) const override {
        if (Pos < 0 || Pos >= characterCount()) {
            return {};
        }
        const QRect R = Riga();
        const int Da = XDi(Pos);
        const QRect Locale(Da, R.top(), XDi(Pos + 1) - Da, R.height());
        return {widget()->mapToGlobal(Locale.topLeft()), Locale.size()};
    }
    int offsetAtPoint(const QPoint& Punto) const override {
        const QPoint P = widget()->mapFromGlobal(Punto);
        const int N = characterCount();
        if (N == 0 || !Riga().contains(P) || P.x() < XDi(0) || P.x() >= XDi(N)) {
            return -1;
        }
        // The last character that starts at or left of the point.
        int Basso = 0;
        int Alto = N - 1;
        while (Basso < Alto) {
            const int Mezzo = (Basso + Alto + 1) / 2;
            if (XDi(Mezzo) <= P.x()) {
                Basso = Mezzo;
            } else {
                Alto = Mezzo - 1;
            }
        }
        return Basso;
    }
    // One run without attributes over the whole text: a screen reader that
    // reads by runs then reads all of it.
    QString attributes(int /*Pos*/, int* Inizio, int* Fine) const override {
        *Inizio = 0;
        *Fine = characterCount();
        return {};
    }

protected:
    virtual QString Testo() const = 0;
    // A selection asked from Inizio to Fine, either way round, as its start
    // and signed length within the text: no offset, however wild, overflows.
    std::pair<int, int> Tratto(int Inizio, int Fine) const {
        const int Lunghezza = characterCount();
        const int Da = std::clamp(Inizio, 0, Lunghezza);
        return {Da, std::clamp(Fine, 0, Lunghezza) - Da};
    }
    // Where character Pos starts, across the widget (Pos == length: where
    // the text ends), and the band the line takes.
    virtual int XDi(int Pos) const = 0;
    virtual QRect Riga() const = 0;
};

// An entry's line as it draws it, one character for each held: laid out as
// the entry lays out its own, and placed by the caret, the one place a line
// edit tells. A screen reader asks each character's extents in turn, and the
// caret's place costs as much as the text before it, so both are kept until
// the entry paints again, which is when it scrolls, or its text changes.
class RigaCasella : public QObject {
public:
    static RigaCasella* Di(QLineEdit* C) {
        auto* Fatta = C->findChild<QObject*>(Nome, Qt::FindDirectChildrenOnly);
        return Fatta != nullptr ? static_cast<RigaCasella*>(Fatta) : new RigaCasella(C);
    }

    int XDi(int Pos) {
        Aggiorna();
        return qRound(Origine + Linea.lineAt(0).cursorToX(Pos));
    }
    // The band the line takes across the entry.
    QRect Banda() {
        Aggiorna();
        return {0, Banda_.top(), C->width(), Banda_.height()};
    }

protected:
    bool eventFilter(QObject* /*Oggetto*/, QEvent* Evento) override {
        switch (Evento->type()) {
            case QEvent::Paint:
            case QEvent::Resize:
            case QEvent::FontChange:
            case QEvent::StyleChange:
            case QEvent::LayoutDirectionChange:
            case QEvent::ContentsRectChange:
                Valida = false;
                break;
            default:
                break;
        }
        return false;
    }

private:
    static constexpr const char* Nome = "garvelo_riga";

    explicit RigaCasella(QLineEdit* C) : QObject(C), C(C) {
        setObjectName(QLatin1String(Nome));
        Linea.setCacheEnabled(true);  // else each question shapes it all anew
        C->installEventFilter(this);
    }

    void Aggiorna() {
        const QString Mostrato = C->displayText();
        if (!Valida || Mostrato != Linea.text() || C->cursorPosition() != Cursore) {
            Disponi(Mostrato);
        }
    }

    void Disponi(const QString& Mostrato) {
        Linea.setText(Mostrato);
        Linea.setFont(C->font());
        QTextOption Opzioni = Linea.textOption();
        Opzioni.setFlags(QTextOption::IncludeTrailingSpaces);
        Opzioni.setTextDirection(C->layoutDirection());
        Linea.setTextOption(Opzioni);
        Linea.beginLayout();
        Linea.createLine();
        Linea.endLayout();
        Cursore = C->cursorPosition();
        const QRect Qui = C->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        Origine = Qui.center().x() - Linea.lineAt(0).cursorToX(Cursore);
        Banda_ = Qui;
        Valida = true;
    }

    QLineEdit* C;
    QTextLayout Linea;
    int Cursore = 0;
    qreal Origine = 0;
    QRect Banda_;
    bool Valida = false;
};

// An entry: Qt's own interface for line edits, but for the pieces of text.
class CasellaAccessibile : public TestoAccessibile, public QAccessibleEditableTextInterface {
public:
    explicit CasellaAccessibile(QLineEdit* C) : TestoAccessibile(C, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType Tipo) override {
        if (Tipo == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return TestoAccessibile::interface_cast(Tipo);
    }

    QString text(QAccessible::Text Quale) const override {
        return Quale == QAccessible::Value ? C()->text() : QAccessibleWidget::text(Quale);
    }
    using TestoAccessibile::text;
    void setText(QAccessible::Text Quale, const QString& Testo) override {
        if (Quale == QAccessible::Value) {
            C()->setText(Testo);
        } else {
            QAccessibleWidget::setText(Quale, Testo);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State Stato = QAccessibleWidget::state();
        Stato.editable = !C()->isReadOnly();
        Stato.readOnly = C()->isReadOnly();
        Stato.selectableText = true;
        return Stato;
    }

    void selection(int Indice, int* Inizio, int* Fine) const override {
        *Inizio = 0;
        *Fine = 0;
        if (Indice == 0 && C()->hasSelectedText()) {
            *Inizio = C()->selectionStart();
            *Fine = *Inizio + C()->selectionLength();
        }
    }
    int selectionCount() const override { return C()->hasSelectedText() ? 1 : 0; }
    void addSelection(int Inizio, int Fine) override { setSelection(0, Inizio, Fine); }
    void removeSelection(int /*Indice*/) override { C()->deselect(); }
    void setSelection(int /*Indice*/, int Inizio, int Fine) override {
        const auto [Da, Quanti] = Tratto(Inizio, Fine);
        C()->setSelection(Da, Quanti);
    }
    int cursorPosition() const override { return C()->cursorPosition(); }
    void setCursorPosition(int Pos) override { C()->setCursorPosition(Pos); }
    void scrollToSubstring(int Inizio, int /*Fine*/) override { C()->setCursorPosition(Inizio); }

    void deleteText(int Inizio, int Fine) override { replaceText(Inizio, Fine, {}); }
    void insertText(int Pos, const QString& Testo) override { replaceText(Pos, Pos, Testo); }
    void replaceText(int Inizio, int Fine, const QString& Testo) override {
        const QString Prima = C()->text();
        const qsizetype Da = std::clamp<qsizetype>(Inizio, 0, Prima.size());
        const qsizetype A = std::clamp<qsizetype>(Fine, Da, Prima.size());
        C()->setText(Prima.left(Da) + Testo + Prima.mid(A));
        C()->setCursorPosition(static_cast<int>(Da + Testo.size()));
    }

protected:
    // What the entry holds, as "Calcola" reads it: control characters too,
    // which the box shows as spaces.
    QString Testo() const override { return C()->text(); }
    int XDi(int Pos) const override { return Riga_->XDi(Pos); }
    QRect Riga() const override { return Riga_->Banda(); }

private:
    QLineEdit* C() const { return static_cast<QLineEdit*>(widget()); }

    RigaCasella* Riga_ = RigaCasella::Di(C());
};

// A result field: read-only text whose value is the number on show, named by
// its quantity; the readings are its description. A label's own interface
// has no text and says its name for its value, so a screen reader reading
// the window would hear each quantity twice and no number.
class CampoAccessibile : public TestoAccessibile {
public:
    explicit CampoAccessibile(QLabel* Campo) : TestoAccessibile(Campo, QAccessible::EditableText) {}

    // An empty field is silent, rather than say its quantity right after
    // the caption beside it that says the same.
    QString text(QAccessible::Text Quale) const override {
        if (Quale == QAccessible::Value) {
            return Campo()->text();
        }
        if (Quale == QAccessible::Name && Campo()->text().isEmpty()) {
            return {};
        }
        return QAccessibleWidget::text(Quale);
    }
    using TestoAccessibile::text;

    QAccessible::State state() const override {
        QAccessible::State Stato = QAccessibleWidget::state();
        Stato.readOnly = true;
        Stato.editable = false;
        Stato.selectableText = true;
        return Stato;
    }

    void selection(int Indice, int* Inizio, int* Fine) const override {
        *Inizio = 0;
        *Fine = 0;
        if (Indice == 0 && Campo()->hasSelectedText()) {
            *Inizio = Campo()->selectionStart();
            *Fine = *Inizio + static_cast<int>(Campo()->selectedText().size());
        }
    }
    int selectionCount() const override { return Campo()->hasSelectedText() ? 1 : 0; }
    void addSelection(int Inizio, int Fine) override { setSelection(0, Inizio, Fine); }
    void removeSelection(int /*Indice*/) override { Campo()->setSelection(0, 0); }
    void setSelection(int /*Indice*/, int Inizio, int Fine) override {
        const auto [Da, Quanti] = Tratto(Inizio, Fine);
        Campo()->setSelection(Da, Quanti);
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*Posizione*/) override {}
    void scrollToSubstring(int /*Inizio*/, int /*Fine*/) override {}

protected:
    QString Testo() const override { return Campo()->text(); }
    // One line, right-aligned inside the frame and the indent.
    int XDi(int Pos) const override {
        const QFontMetrics M = Campo()->fontMetrics();
        const QString T = Testo();
        const int Destra = Campo()->contentsRect().right() + 1 - std::max(Campo()->indent(), 0);
        return Destra - M.horizontalAdvance(T) + M.horizontalAdvance(T.left(Pos));
    }
    QRect Riga() const override {
        const int Altezza = Campo()->fontMetrics().height();
        return {0, (Campo()->height() - Altezza) / 2, Campo()->width(), Altezza};
    }

private:
    QLabel* Campo() const { return static_cast<QLabel*>(widget()); }
};

// The window: a frame with its title, which a screen reader finds as the
// active window and names, rather than an anonymous filler.
class FinestraAccessibile : public QAccessibleWidget, public Nostra {
public:
    explicit FinestraAccessibile(QWidget* W) : QAccessibleWidget(W, QAccessible::Window) {}

    QAccessible::State state() const override {
        QAccessible::State Stato = QAccessibleWidget::state();
        Stato.active = widget()->isActiveWindow();
        return Stato;
    }
};

// A drawn piece of a caption that another label reads whole (the subscript
// L of Re(ZL), say): not there for a screen reader.
class ParteAccessibile : public QAccessibleWidget, public Nostra {
public:
    explicit ParteAccessibile(QWidget* W) : QAccessibleWidget(W, QAccessible::StaticText) {}

    QAccessible::State state() const override {
        QAccessible::State Stato = QAccessibleWidget::state();
        Stato.invisible = true;
        return Stato;
    }
};

// What Annuncia says, before Qt 6.8: a notification whose appearing Orca speaks.
class AvvisoAccessibile : public QAccessibleWidget, public Nostra {
public:
    explicit AvvisoAccessibile(QWidget* W) : QAccessibleWidget(W, QAccessible::Notification) {}
};

QAccessibleInterface* Fabbrica(const QString& /*Classe*/, QObject* Oggetto) {
    auto* W = qobject_cast<QWidget*>(Oggetto);
    if (W == nullptr) {
        return nullptr;
    }
    // Checked casts: Qt asks for the interface of a widget being destroyed
    // too, when it is a QLabel or a QLineEdit no more.
    switch (static_cast<Genere>(W->property(Marchio).toInt())) {
        case Genere::Finestra:
            return new FinestraAccessibile(W);
        case Genere::Casella:
            if (auto* C = qobject_cast<QLineEdit*>(W)) {
                return new CasellaAccessibile(C);
            }
            break;
        case Genere::Risultato:
            if (auto* L = qobject_cast<QLabel*>(W)) {
                return new CampoAccessibile(L);
            }
            break;
        case Genere::Parte:
            return new ParteAccessibile(W);
        case Genere::Avviso:
            return new AvvisoAccessibile(W);
        case Genere::Nessuno:
            break;
    }
    return nullptr;
}

void Segna(QWidget* W, Genere Quale) {
    static const bool Installata = [] {
        QAccessible::installFactory(Fabbrica);
        return true;
    }();
    (void)Installata;
    W->setProperty(Marchio, static_cast<int>(Quale));
    // Qt may have made the widget's interface before it could be marked: as
    // soon as the widget is made when a screen reader listens, and on some
    // ways of its own even when none does. Make it anew.
    QAccessibleInterface* Fatta = QAccessible::queryAccessibleInterface(W);
    if (Fatta != nullptr && dynamic_cast<Nostra*>(Fatta) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Fatta));
    }
}

}  // namespace

void SegnaFinestra(QWidget* Finestra) { Segna(Finestra, Genere::Finestra); }
void SegnaCasella(QLineEdit* Casella) { Segna(Casella, Genere::Casella); }
void SegnaRisultato(QLabel* Campo) { Segna(Campo, Genere::Risultato); }
void SegnaParte(QLabel* Parte) { Segna(Parte, Genere::Parte); }

void ScriviRisultato(QLabel* Campo, const QString& Testo, const QString& Lettura) {
    const QString Prima = Campo->text();
    Campo->setText(Testo);
    Campo->setToolTip(Lettura);
    Campo->setAccessibleDescription(Lettura);
    if (Prima != Testo) {
        QAccessibleTextUpdateEvent Evento(Campo, 0, Prima, Testo);
        QAccessible::updateAccessibility(&Evento);
    }
}

void Annuncia(QWidget* Fonte, const QString& Messaggio) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent Evento(Fonte, Messaggio);
    QAccessible::updateAccessibility(&Evento);
#else
    // Before Qt 6.8 there is no announcement, and a changed description
    // reaches Orca without its text. A notification that appears is spoken:
    // an empty pixel in the window's corner, shown for a moment.
    QWidget* Finestra = Fonte->window();
    auto* Avviso =
        Finestra->findChild<QWidget*>(QStringLiteral("Avviso"), Qt::FindDirectChildrenOnly);
    if (Avviso == nullptr) {
        Avviso = new QWidget(Finestra);
        Avviso->setObjectName(QStringLiteral("Avviso"));
        Avviso->setGeometry(0, 0, 1, 1);
        Avviso->setAttribute(Qt::WA_TransparentForMouseEvents);
        Segna(Avviso, Genere::Avviso);
        auto* Via = new QTimer(Avviso);
        Via->setSingleShot(true);
        Via->setInterval(std::chrono::seconds(2));
        QObject::connect(Via, &QTimer::timeout, Avviso, &QWidget::hide);
    }
    Avviso->hide();
    Avviso->setAccessibleName(Messaggio);
    Avviso->show();
    Avviso->findChild<QTimer*>()->start();
#endif
}
