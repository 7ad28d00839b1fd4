#include "settings/frm_auto.h"

#include "common/chaves_config.h"
#include "common/sessao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"
#include "settings/opcoes_analise.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace qv {

namespace {

QComboBox* CaixaPrazos(QWidget* dono, const char* nome, bool todos, int escolhido) {
  auto* c = new QComboBox(dono);
  c->setObjectName(nome);
  if (todos) c->addItem("Todos Juntos");
  for (int k = 0; k <= 4; ++k) c->addItem(QString("Prazo %1").arg(k));
  c->setCurrentIndex(todos ? (escolhido < 0 ? 0 : escolhido + 1) : escolhido);
  return c;
}

void GravaSeMudou(std::string_view secao, std::string_view chave, const std::string& valor) {
  if (LeConfig(kAplicacao, secao, chave) != valor) GravaConfig(kAplicacao, secao, chave, valor);
}

}  // namespace

void RecursosEstudosComOpcoes::Mostra(std::string& ConfigAnal) {
  const std::string janela = std::to_string(SessaoAtual().NumJanela);
  const std::optional<long long> estilo = LeInteiro(LeConfig(kAplicacao, "AutoAnal_TRI", janela));
  std::string anterior = ConfigAnal.empty() ? LeConfig(kAplicacao, kSecaoPref, "AutoAnal") : ConfigAnal;
  const EscolhasAnalise e0 = EscolhasDoConfig(anterior, estilo ? static_cast<int>(*estilo) : 0);

  QDialog d(QApplication::activeWindow());
  d.setObjectName("frmAuto");
  d.setWindowTitle("Auto Análise - Funções");
  auto* v = new QVBoxLayout(&d);

  auto* grupoPrazo = new QGroupBox("Prazo do Fibonacci", &d);
  auto* lp = new QVBoxLayout(grupoPrazo);
  std::array<QRadioButton*, 6> prazos{};
  prazos[0] = new QRadioButton("Automático", grupoPrazo);
  for (int k = 0; k <= 4; ++k) prazos[static_cast<size_t>(k + 1)] = new QRadioButton(QString("Prazo %1").arg(k), grupoPrazo);
  for (size_t k = 0; k < prazos.size(); ++k) {
    prazos[k]->setObjectName(QString("optPrazo%1").arg(k));
    lp->addWidget(prazos[k]);
  }
  prazos[static_cast<size_t>(e0.prazoFibo + 1)]->setChecked(true);
  v->addWidget(grupoPrazo);

  auto* chkFibo = new QCheckBox("&Fibonacci", &d);
  chkFibo->setObjectName("chkFibo");
  chkFibo->setChecked(e0.fibonacci);
  auto* chkEspelho = new QCheckBox("Projeção &Espelho", &d);
  chkEspelho->setObjectName("chkEspelho");
  chkEspelho->setChecked(e0.espelho);
  auto* chkLeque = new QCheckBox(
      "Fi&bonacci Fan - Linhas de Tendência de Alta e Baixa em formato Pá de Ventilador", &d);
  chkLeque->setObjectName("chkLeque");
  chkLeque->setChecked(e0.leque);
  v->addWidget(chkFibo);
  v->addWidget(chkEspelho);
  v->addWidget(chkLeque);

  auto* figuras = new QGridLayout;
  auto* chkTri = new QCheckBox("&Triângulo", &d);
  chkTri->setObjectName("chkTriangulo");
  chkTri->setChecked(e0.triangulo);
  QComboBox* cboTri = CaixaPrazos(&d, "cboTriangulo", true, e0.prazoTriangulo);
  auto* chkOco = new QCheckBox("&Ombro-Cabeça-Ombro", &d);
  chkOco->setObjectName("chkOCO");
  chkOco->setChecked(e0.oco);
  QComboBox* cboOco = CaixaPrazos(&d, "cboOCO", true, e0.prazoOco);
  figuras->addWidget(chkTri, 0, 0);
  figuras->addWidget(cboTri, 0, 1);
  figuras->addWidget(chkOco, 1, 0);
  figuras->addWidget(cboOco, 1, 1);
  v->addLayout(figuras);

  auto* grupoEstilo = new QGroupBox("Estilo do Triângulo", &d);
  auto* le = new QVBoxLayout(grupoEstilo);
  std::array<QRadioButton*, 3> estilos{new QRadioButton("Simples", grupoEstilo),
                                       new QRadioButton("Borboleta", grupoEstilo),
                                       new QRadioButton("Denso", grupoEstilo)};
  for (size_t k = 0; k < estilos.size(); ++k) {
    estilos[k]->setObjectName(QString("optEstilo%1").arg(k));
    le->addWidget(estilos[k]);
  }
  estilos[static_cast<size_t>(e0.estiloTriangulo)]->setChecked(true);
  v->addWidget(grupoEstilo);

  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  botoes->button(QDialogButtonBox::Ok)->setObjectName("cmdOK");
  botoes->button(QDialogButtonBox::Cancel)->setText("Cancelar");
  QObject::connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  v->addWidget(botoes);
  botoes->button(QDialogButtonBox::Ok)->setDefault(true);
  botoes->button(QDialogButtonBox::Ok)->setFocus();

  if (d.exec() != QDialog::Accepted) {
    ConfigAnal.clear();
    return;
  }
  EscolhasAnalise e;
  for (size_t k = 0; k < prazos.size(); ++k)
    if (prazos[k]->isChecked()) e.prazoFibo = static_cast<int>(k) - 1;
  e.fibonacci = chkFibo->isChecked();
  e.espelho = chkEspelho->isChecked();
  e.leque = chkLeque->isChecked();
  e.triangulo = chkTri->isChecked();
  e.prazoTriangulo = cboTri->currentIndex() - 1;
  e.oco = chkOco->isChecked();
  e.prazoOco = cboOco->currentIndex() - 1;
  for (size_t k = 0; k < estilos.size(); ++k)
    if (estilos[k]->isChecked()) e.estiloTriangulo = static_cast<int>(k);
  ConfigAnal = MontaConfigAnal(e);
  GravaSeMudou("AutoAnal_TRI", janela, std::to_string(e.estiloTriangulo));
  GravaSeMudou(kSecaoPref, "AutoAnal", ConfigAnal);
}

}  // namespace qv
