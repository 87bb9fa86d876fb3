#include "Accessibilita.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

constexpr const char* Marchio = "garvelo_risultato";

// A label's own interface has no text and says its name for its value; this
// one reads the value, like a read-only text, and keeps the quantity as name.
class CampoAccessibile : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CampoAccessibile(QLabel* Campo) : QAccessibleWidget(Campo, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType Tipo) override {
        if (Tipo == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(Tipo);
    }

    QString text(QAccessible::Text Quale) const override {
        return Quale == QAccessible::Value ? Campo()->text() : QAccessibleWidget::text(Quale);
    }

    QAccessible::State state() const override {
        QAccessible::State Stato = QAccessibleWidget::state();
        Stato.readOnly = true;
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
        Campo()->setSelection(Inizio, Fine - Inizio);
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*Posizione*/) override {}
    QString text(int Inizio, int Fine) const override {
        return Campo()->text().mid(Inizio, Fine - Inizio);
    }
    int characterCount() const override { return static_cast<int>(Campo()->text().size()); }
    QRect characterRect(int /*Posizione*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*Punto*/) const override { return -1; }
    void scrollToSubstring(int /*Inizio*/, int /*Fine*/) override {}
    QString attributes(int Posizione, int* Inizio, int* Fine) const override {
        *Inizio = Posizione;
        *Fine = Posizione;
        return {};
    }

private:
    QLabel* Campo() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* Fabbrica(const QString& /*Classe*/, QObject* Oggetto) {
    auto* Campo = qobject_cast<QLabel*>(Oggetto);
    if (Campo != nullptr && Campo->property(Marchio).toBool()) {
        return new CampoAccessibile(Campo);
    }
    return nullptr;
}

}  // namespace

void SegnaRisultato(QLabel* Campo) {
    static const bool Installata = [] {
        QAccessible::installFactory(Fabbrica);
        return true;
    }();
    (void)Installata;
    Campo->setProperty(Marchio, true);
}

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
