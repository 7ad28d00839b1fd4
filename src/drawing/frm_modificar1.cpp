#include "drawing/frm_modificar1.h"

#include "common/paleta_cores.h"
#include "drawing/editor_objetos.h"
#include "drawing/selecao_editor.h"
#include "platform/dialogos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace qv {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmModificar1::frmModificar1(JanelaDesenho& j, std::function<void()> repinta, QWidget* pai)
    : QDialog(pai), j_(j), repinta_(std::move(repinta)) {
  setObjectName("frmModificar1");
  setWindowTitle("Modificar");
  auto* grade = new QGridLayout(this);
  lstMod = new QListWidget(this);
  lstMod->setObjectName("lstMod");
  grade->addWidget(lstMod, 0, 0, 6, 1);
  cmdApagar = new QPushButton("&Apagar", this);
  cmdApagar->setObjectName("cmdApagar");
  cmdMais = new QPushButton("+", this);
  cmdMais->setObjectName("cmdMais");
  cmdMenos = new QPushButton("-", this);
  cmdMenos->setObjectName("cmdMenos");
  cboCor = new QComboBox(this);
  cboCor->setObjectName("cboCor");
  cboCor->addItem("");
  for (const auto& c : PaletaCores()) cboCor->addItem(QString::fromUtf8(std::string(c.Nome).c_str()));
  cmdFan = new QPushButton("&Montar Fibonacci Fan", this);
  cmdFan->setObjectName("cmdFan");
  cmdTexto = new QPushButton("Alterar te&xto", this);
  cmdTexto->setObjectName("cmdTexto");
  grade->addWidget(cmdApagar, 0, 1, 1, 2);
  grade->addWidget(cmdMais, 1, 1);
  grade->addWidget(cmdMenos, 1, 2);
  grade->addWidget(cboCor, 2, 1, 1, 2);
  grade->addWidget(cmdFan, 3, 1, 1, 2);
  grade->addWidget(cmdTexto, 4, 1, 1, 2);
  connect(lstMod, &QListWidget::currentRowChanged, this, [this] { lstMod_Click(); });
  connect(cmdApagar, &QPushButton::clicked, this, [this] { cmdApagar_Click(); });
  connect(cmdMais, &QPushButton::clicked, this, [this] { cmdMais_Click(); });
  connect(cmdMenos, &QPushButton::clicked, this, [this] { cmdMenos_Click(); });
  connect(cboCor, qOverload<int>(&QComboBox::activated), this, [this] { cboCor_Click(); });
  connect(cmdFan, &QPushButton::clicked, this, [this] { cmdFan_Click(); });
  connect(cmdTexto, &QPushButton::clicked, this, [this] { cmdTexto_Click(); });
}

frmModificar1::~frmModificar1() { SelecaoDoEditor() = {}; }

void frmModificar1::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  SelecaoEditor& s = SelecaoDoEditor();
  s = {};
  s.aberto = true;
  s.janela = j_.janela;
  // Filled once it shows, so an empty list closes it after it opened.
  QTimer::singleShot(1, this, [this] { ModLoad(); });
}

bool frmModificar1::ModLoad() {
  const int antes = lstMod->currentRow();
  lstMod->blockSignals(true);
  lstMod->clear();
  for (const LinhaEditor& l : qv::ModLoad(j_.objetos)) lstMod->addItem(Q(l.texto));
  lstMod->blockSignals(false);
  if (lstMod->count() == 0) {
    QTimer::singleShot(0, this, [this] {
      reject();
      DialogosAtuais().Mensagem("Sem objetos para modificar.", "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    });
    return false;
  }
  lstMod->setCurrentRow(std::clamp(antes, 0, lstMod->count() - 1));
  lstMod_Click();
  return true;
}

void frmModificar1::lstMod_Click() {
  const QListWidgetItem* item = lstMod->currentItem();
  const std::optional<LinhaEditor> o = item ? LinhaDoTexto(item->text().toStdString()) : std::nullopt;
  const bool linha = o && o->lista == ListaObjeto::Retas;
  cmdMais->setEnabled(linha);
  cmdMenos->setEnabled(linha);
  cboCor->setEnabled(o && o->lista != ListaObjeto::Fibo);
  cboCor->setCurrentIndex(0);
  cmdFan->setEnabled(o && o->lista == ListaObjeto::Fibo);
  cmdTexto->setEnabled(o && o->lista == ListaObjeto::Texto);
  // The chosen object shows orange on the chart until a colour is picked.
  SelecaoEditor& s = SelecaoDoEditor();
  const bool mudou = !s.escolhido || !o || s.lista != o->lista || s.indice != o->indice || s.corEscolhida;
  s.escolhido = o.has_value();
  if (o) {
    s.lista = o->lista;
    s.indice = o->indice;
  }
  s.corEscolhida = false;
  if (s.aberto && mudou && repinta_) repinta_();
}

void frmModificar1::done(int r) {
  SelecaoDoEditor() = {};
  QDialog::done(r);
}

void frmModificar1::Muda(const std::function<bool(ListasObjetos&)>& mudanca) {
  const ListasObjetos antes = j_.objetos;
  if (!mudanca(j_.objetos)) return;
  SalvaObjetos(j_, antes);
  if (repinta_) repinta_();
}

void frmModificar1::cmdApagar_Click() {
  const QListWidgetItem* item = lstMod->currentItem();
  if (!item) return;
  const std::optional<LinhaEditor> o = LinhaDoTexto(item->text().toStdString());
  if (!o) return;
  Muda([&](ListasObjetos& l) { return ModApaga(l, *o); });
  ModLoad();
}

void frmModificar1::cmdMais_Click() {
  const QListWidgetItem* item = lstMod->currentItem();
  const std::optional<LinhaEditor> o = item ? LinhaDoTexto(item->text().toStdString()) : std::nullopt;
  if (o && o->lista == ListaObjeto::Retas) Muda([&](ListasObjetos& l) { return ModEspessura(l, o->indice, +1); });
}

void frmModificar1::cmdMenos_Click() {
  const QListWidgetItem* item = lstMod->currentItem();
  const std::optional<LinhaEditor> o = item ? LinhaDoTexto(item->text().toStdString()) : std::nullopt;
  if (o && o->lista == ListaObjeto::Retas) Muda([&](ListasObjetos& l) { return ModEspessura(l, o->indice, -1); });
}

void frmModificar1::cboCor_Click() {
  const QListWidgetItem* item = lstMod->currentItem();
  const std::optional<LinhaEditor> o = item ? LinhaDoTexto(item->text().toStdString()) : std::nullopt;
  const std::optional<uint32_t> cor = CorRGB(cboCor->currentText().toStdString());
  if (!o || !cor) return;
  SelecaoDoEditor().corEscolhida = true;
  bool mudou = false;
  Muda([&](ListasObjetos& l) { return mudou = ModCor(l, *o, static_cast<long>(*cor)); });
  // The same colour again changes no record, but the highlight still ends.
  if (!mudou && repinta_) repinta_();
}

void frmModificar1::cmdFan_Click() {
  const QListWidgetItem* item = lstMod->currentItem();
  const std::optional<LinhaEditor> o = item ? LinhaDoTexto(item->text().toStdString()) : std::nullopt;
  if (!o || o->lista != ListaObjeto::Fibo) return;
  FiboFan(j_, o->indice, 0, false);  // stores and repaints itself
  ModLoad();
}

void frmModificar1::cmdTexto_Click() {
  const QListWidgetItem* item = lstMod->currentItem();
  const std::optional<LinhaEditor> o = item ? LinhaDoTexto(item->text().toStdString()) : std::nullopt;
  if (!o || o->lista != ListaObjeto::Texto) return;
  const std::optional<std::string> novo =
      DialogosAtuais().Entrada("Alterar texto:", "Alterar texto", TextoDoObjeto(j_.objetos, o->indice));
  if (!novo || novo->empty()) return;
  Muda([&](ListasObjetos& l) { return AlterTxto(l, o->indice, *novo); });
}

}  // namespace qv
