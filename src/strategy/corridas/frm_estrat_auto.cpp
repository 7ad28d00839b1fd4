/*
 * Builds the window's range fields once and reuses them each time the window is prepared. Prepara
 * has to run before the window is shown: it stores the Frente that decides which fields are
 * visible, and the button's check reads that same Frente. On a click the texts go through
 * ConfereFrente and then LeGrade; only when both accept them does the window hide and emit
 * `calibrar`, leaving the ranges to be read with Campos.
 */
#include "strategy/corridas/frm_estrat_auto.h"

#include "platform/texto_qt.h"

#include <QLineEdit>

namespace qv {

namespace {

// Dividing by it drops the fraction: the full 8070 by 4665 twips become 538 by 311 pixels.
constexpr int kTwipsPorPixelInteiro = 15;
constexpr int kAlturaSlot = 1950;  // twips from a slot's top to the next row's

}  // namespace

FrmEstratAuto::FrmEstratAuto(Dialogos& dialogos, QWidget* pai)
    : QWidget(pai, Qt::Window), dialogos_(dialogos), cmdStratZUZ_(new QPushButton(QStringLiteral("&Calibrar"), this)) {
  setObjectName(QStringLiteral("frmEstratAuto"));
  setWindowTitle(QStringLiteral("Calibrador de Estudos"));
  cmdStratZUZ_->setObjectName(QStringLiteral("cmdStratZUZ"));
  for (int i = 0; i < 4; ++i) {
    Slot& s = slots_[static_cast<size_t>(i)];
    // Index 0 top left, 1 bottom left, 2 top right, 3 bottom right.
    const int x0 = (i >= 2 ? kLinhaDivisoria : 0) / kTwipsPorPixelInteiro + 8;
    // 1950 twips give 130 pixels, so the lower slots start at 136. A slot's four rows end 119
    // pixels below its top, which leaves 11 free before the next slot; a taller row or a fifth one
    // would overlap it.
    const int y0 = (i % 2 == 1 ? kAlturaSlot : 0) / kTwipsPorPixelInteiro + 6;
    s.lblEstudo = new QLabel(this);
    s.lblEstudo->setObjectName(QStringLiteral("lblEstudo_%1").arg(i));
    s.lblEstudo->setGeometry(x0, y0, 255, 18);
    QFont negrito = s.lblEstudo->font();
    negrito.setBold(true);
    s.lblEstudo->setFont(negrito);
    for (int k = 0; k < 4; ++k) {
      const int y = y0 + 22 + k * 25;
      auto* var = new QLabel(QStringLiteral("Variável %1").arg(k + 1), this);
      var->setGeometry(x0, y + 2, 70, 18);
      s.lblVar[static_cast<size_t>(k)] = var;
      QWidget* de = nullptr;
      if (k == 0) {
        s.txtDe1 = new QLineEdit(QStringLiteral("2"), this);
        s.txtDe1->setMaxLength(3);
        de = s.txtDe1;
      } else {
        auto* combo = new QComboBox(this);
        combo->setEditable(true);
        // Offers links to earlier variables only, the rule ConfereFrente checks: variable 3 gets
        // ">Var1" and ">Var2".
        for (int l = 1; l <= k; ++l) combo->addItem(QStringLiteral(">Var%1").arg(l));
        // Comes after the items, because the first one added to an empty combo becomes its current
        // text.
        combo->setEditText(QStringLiteral("2"));
        // Five characters let ">Var1" be typed; the plain fields take three.
        combo->lineEdit()->setMaxLength(5);
        s.txtDe[static_cast<size_t>(k - 1)] = combo;
        de = combo;
      }
      de->setObjectName(QStringLiteral("txtDe%1_%2").arg(k + 1).arg(i));
      de->setGeometry(x0 + 72, y, 62, 22);
      auto* a = new QLabel(QStringLiteral("a"), this);
      a->setGeometry(x0 + 138, y + 2, 10, 18);
      s.a[static_cast<size_t>(k)] = a;
      auto* ate = new QLineEdit(QStringLiteral("34"), this);
      ate->setObjectName(QStringLiteral("txtAte%1_%2").arg(k + 1).arg(i));
      ate->setMaxLength(3);
      ate->setGeometry(x0 + 150, y, 40, 22);
      s.txtAte[static_cast<size_t>(k)] = ate;
      auto* passo = new QLabel(QStringLiteral("Passo"), this);
      passo->setGeometry(x0 + 194, y + 2, 34, 18);
      s.lbPasso[static_cast<size_t>(k)] = passo;
      auto* txtPasso = new QLineEdit(QStringLiteral("1"), this);
      txtPasso->setObjectName(QStringLiteral("txtPasso%1_%2").arg(k + 1).arg(i));
      txtPasso->setMaxLength(3);
      txtPasso->setGeometry(x0 + 230, y, 32, 22);
      s.txtPasso[static_cast<size_t>(k)] = txtPasso;
    }
  }
  connect(cmdStratZUZ_, &QPushButton::clicked, this, [this] { cmdStratZUZ_Click(); });
  // The design's size until the first Prepara; the fields keep their
  // defaults until a slot without the variable sets them to "0".
  setFixedSize(frente_.largura / kTwipsPorPixelInteiro, frente_.altura / kTwipsPorPixelInteiro);
  cmdStratZUZ_->setGeometry(frente_.botaoEsquerda / kTwipsPorPixelInteiro, frente_.botaoTopo / kTwipsPorPixelInteiro,
                            90, 26);
}

// Turns the indices that CampoRecusado also uses into the widget. Variable 1 has its from in a
// line edit and the others in combo boxes, hence k - 1. The indices are not checked here, so the
// caller keeps them in range.
QWidget* FrmEstratAuto::Campo(int slot, int k, int qual) const {
  const Slot& s = slots_[static_cast<size_t>(slot)];
  if (qual == 0) return k == 0 ? static_cast<QWidget*>(s.txtDe1) : s.txtDe[static_cast<size_t>(k - 1)];
  return qual == 1 ? s.txtAte[static_cast<size_t>(k)] : s.txtPasso[static_cast<size_t>(k)];
}

// Reads both kinds of field as the text now shown, so a link typed by hand counts like one picked
// from the list.
QString FrmEstratAuto::Texto(const QWidget* campo) {
  if (auto* l = qobject_cast<const QLineEdit*>(campo)) return l->text();
  if (auto* c = qobject_cast<const QComboBox*>(campo)) return c->currentText();
  return {};
}

void FrmEstratAuto::DefineTexto(QWidget* campo, const QString& t) {
  if (auto* l = qobject_cast<QLineEdit*>(campo)) l->setText(t);
  if (auto* c = qobject_cast<QComboBox*>(campo)) c->setEditText(t);
}

void FrmEstratAuto::Prepara(const std::array<EstudoDaFrente, 4>& estudos) {
  // Kept in the member because cmdStratZUZ_Click later checks the fields against it.
  frente_ = MontaFrente(estudos);
  for (int i = 0; i < 4; ++i) {
    const SlotDaFrente& sf = frente_.estudos[static_cast<size_t>(i)];
    Slot& s = slots_[static_cast<size_t>(i)];
    s.lblEstudo->setText(Q(sf.titulo));
    s.lblEstudo->setToolTip(Q(sf.titulo));
    s.lblEstudo->setVisible(sf.emUso);
    for (int k = 0; k < 4; ++k) {
      const bool ve = sf.emUso && sf.variavel[static_cast<size_t>(k)];
      for (QWidget* w : {static_cast<QWidget*>(s.lblVar[static_cast<size_t>(k)]),
                         static_cast<QWidget*>(s.a[static_cast<size_t>(k)]),
                         static_cast<QWidget*>(s.lbPasso[static_cast<size_t>(k)])})
        w->setVisible(ve);
      for (int q = 0; q < 3; ++q) {
        QWidget* c = Campo(i, k, q);
        c->setVisible(ve);
        // An absent variable's fields say "0"; a present one keeps what it
        // holds (the defaults or what was typed at the last use).
        if (!ve) DefineTexto(c, QStringLiteral("0"));
      }
    }
  }
  // With only slot 0 in use this gives 272 by 213 pixels, and the button lands at 93, 140.
  setFixedSize(frente_.largura / kTwipsPorPixelInteiro, frente_.altura / kTwipsPorPixelInteiro);
  cmdStratZUZ_->setGeometry(frente_.botaoEsquerda / kTwipsPorPixelInteiro, frente_.botaoTopo / kTwipsPorPixelInteiro,
                            90, 26);
}

// Hidden fields are read as well. After Prepara they hold "0", so the result has the same shape
// whatever is shown.
FaixasOtimizacao FrmEstratAuto::Campos() const {
  FaixasOtimizacao f;
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 4; ++k) {
      FaixaVariavel& v = f[static_cast<size_t>(i)][static_cast<size_t>(k)];
      v.De = Texto(Campo(i, k, 0)).toStdString();
      v.Ate = Texto(Campo(i, k, 1)).toStdString();
      v.Passo = Texto(Campo(i, k, 2)).toStdString();
    }
  return f;
}

void FrmEstratAuto::cmdStratZUZ_Click() {
  // The fields are checked one by one first, because this check can say which one takes the focus;
  // the grid check after it gives only a message.
  if (const std::optional<CampoRecusado> r = ConfereFrente(frente_, Campos())) {
    dialogos_.Mensagem(r->mensagem, "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    Campo(r->slot, r->variavel, r->campo)->setFocus(Qt::OtherFocusReason);
    return;
  }
  // A grid that holds no set (links past their to-values) is said here,
  // with the window still open.
  if (const LeituraGrade g = LeGrade(Campos()); !g.grade) {
    dialogos_.Mensagem(g.erro, "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  // Hiding keeps the widgets and their texts, so Campos still answers whoever handles the signal.
  hide();
  emit calibrar(Conj);
}

}  // namespace qv
