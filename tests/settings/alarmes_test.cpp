#include "settings/alarmes_config.h"
#include "settings/frm_alarme.h"

#include "common/consulta_grafico.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "support/pasta_temporaria.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(AlarmesConfig, EscolhaAoAbrir) {
  struct Caso {
    std::vector<std::pair<const char*, const char*>> status;  // section, Status
    const char* escolhido;
  } const casos[] = {
      {{}, "Média Móvel Exponencial 1"},
      {{{"Média Móvel Simples 2", "ON"}, {"Média Móvel Exponencial 3", "ON"}}, "Média Móvel Simples 2"},
      {{{"Média Móvel Simples para Volume", "ON"}}, "Média Móvel Simples para Volume"},
      {{{"Média Móvel Simples para Volume", "ON"}, {"Média Móvel Simples 4", "ON"}}, "Média Móvel Simples 4"},
      {{{"Média Móvel Exponencial 2", "ON"}, {"Média Móvel Simples 2", "ON"}}, "Média Móvel Exponencial 2"},
      {{{"Média Móvel Simples 1", "on"}}, "Média Móvel Exponencial 1"},  // only exactly "ON" is on
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escolhido);
    teste::PastaTemporaria pasta;
    for (auto [secao, status] : c.status) GravaConfig("Quorvex", secao, "Status", status);
    EXPECT_EQ(AlarmeMMInicial(), c.escolhido);
  }
}

TEST(AlarmesConfig, PrecoESimbolo) {
  struct Caso {
    const char* texto;
    const char* preco;
  } const casos[] = {{"12", "12,00"}, {"12,5", "12,50"}, {"1234,567", "1.234,57"}, {"abc", "0"},
                     {"", "0"},      {"12.5", "0"},      {"-3", "-3,00"}};
  for (const Caso& c : casos) EXPECT_EQ(NormalizaPrecoAlarme(c.texto), c.preco) << c.texto;

  struct Simbolo {
    const char* texto;
    const char* simbolo;  // nullptr: refused
  } const simbolos[] = {{"petr4", "PETR4"}, {" vale3 ", "VALE3"}, {"$dol", "$DOL"}, {"WIN@N", "WIN@N"},
                        {"", nullptr},      {"a b", nullptr},     {"x\\y", nullptr}, {"-Status\n", nullptr}};
  for (const Simbolo& s : simbolos) {
    const auto r = SimboloDoAlarme(s.texto);
    if (s.simbolo) EXPECT_EQ(r, s.simbolo) << s.texto;
    else EXPECT_FALSE(r) << s.texto;
  }
}

class JanelaSemPaineis : public GraficoConsultado {
 public:
  bool PainelVisivel(int) override { return false; }
  std::string SimboloGrafico() override { return "IBOV"; }
};

TEST(JanelaAlarme, AbreDesligadaLigaPrecoEGuardaOPapel) {
  teste::PastaTemporaria pasta;
  GravaConfig("Quorvex", "AlarmePreco", "VALE3-Status", "OFF");
  GravaConfig("Quorvex", "AlarmePreco", "VALE3-Preco", "10,00");
  GravaConfig("Quorvex", "AlarmePreco-Papel", "VALE3", "");
  GravaConfig("Quorvex", "AlarmePreco", "PETR4-Disparo", "ON");
  DialogosRoteiro roteiro;
  JanelaSemPaineis janela1;
  frmAlarme f(roteiro, janela1, nullptr);
  auto* tipo = f.findChild<QComboBox*>("cboTipo");
  auto* papel = f.findChild<QComboBox*>("cboPapel");
  auto* preco = f.findChild<QLineEdit*>("txtPreco");
  auto* status = f.findChild<QLabel*>("lblStatus");
  EXPECT_EQ(tipo->currentText(), "MM");
  EXPECT_EQ(f.findChild<QComboBox*>("cboAlarme")->currentText(), "Média Móvel Exponencial 1");
  EXPECT_EQ(f.findChild<QComboBox*>("cboOperador")->currentText(), "> (Maior)");
  EXPECT_EQ(f.findChild<QLineEdit*>("txtSom")->text(), "");
  EXPECT_EQ(status->text(), "Status Atual: Desligado");

  tipo->setCurrentIndex(1);
  emit tipo->activated(1);
  EXPECT_EQ(papel->count(), 1);
  // A typed symbol in small letters shows in capitals with its stored state.
  papel->setEditText("vale3");
  f.MostraAlarmePreco();
  EXPECT_EQ(papel->currentText(), "VALE3");
  EXPECT_EQ(preco->text(), "10,00");
  papel->setEditText("petr4");
  f.MostraAlarmePreco();
  EXPECT_EQ(preco->text(), "");
  preco->setText("30");
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  f.findChild<QPushButton*>("cmdAtiva")->click();
  EXPECT_EQ(LeConfig("Quorvex", "AlarmePreco", "PETR4-Status"), "ON");
  EXPECT_EQ(LeConfig("Quorvex", "AlarmePreco", "PETR4-Preco"), "30,00");
  EXPECT_EQ(LeConfig("Quorvex", "AlarmePreco", "PETR4-Operador"), "> (Maior)");
  EXPECT_EQ(LeConfig("Quorvex", "AlarmePreco", "PETR4-Disparo"), "ON");  // the latch is not ours
  EXPECT_EQ(status->text(), "Status Atual: Ligado");
  EXPECT_EQ(papel->count(), 2);
  EXPECT_EQ(papel->itemText(0), "PETR4");
  EXPECT_EQ(papel->currentText(), "PETR4");
  EXPECT_EQ(roteiro.Mostrados().back().texto.substr(0, 26), "Alarme ligado com sucesso.");

  // Off keeps the definition; an empty symbol is refused and writes nothing.
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  f.findChild<QPushButton*>("cmdAtiva")->click();
  EXPECT_EQ(LeConfig("Quorvex", "AlarmePreco", "PETR4-Status"), "OFF");
  EXPECT_EQ(LeConfig("Quorvex", "AlarmePreco", "PETR4-Preco"), "30,00");
  papel->setEditText("");
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  f.findChild<QPushButton*>("cmdAtiva")->click();
  EXPECT_EQ(LeConfig("Quorvex", "AlarmePreco", "-Status", "<nada>"), "<nada>");
  EXPECT_EQ(ListaConfig("Quorvex", "AlarmePreco-Papel").size(), 2u);
  EXPECT_EQ(roteiro.Mostrados().back().titulo, "Atenção");
  EXPECT_FALSE(roteiro.HouveInesperado());
}

}  // namespace
}  // namespace qv
