#include "settings/estudos_inicio.h"

#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "studies/estudos_preco.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qv {
namespace {

class OpcoesRoteiro : public OpcoesAnaliseAutomatica {
 public:
  explicit OpcoesRoteiro(std::string resposta = {}) : resposta_(std::move(resposta)) {}
  void Mostra(std::string& Stri) override {
    ++vezes;
    EXPECT_TRUE(Stri.empty());
    Stri = resposta_;
  }
  int vezes = 0;

 private:
  std::string resposta_;
};

std::string Pref(const std::string& chave) { return LeConfig("Quorvex", "Pref", chave, "<nada>"); }

// One save with "Sim" and the prompts' answers in order.
SalvaEstudoResultado SalvaCom(const std::string& entrada, bool iniciar, std::vector<std::optional<std::string>> respostas,
                              DialogosRoteiro& r, int janela = 1) {
  OpcoesRoteiro opcoes;
  r.RespondeMensagem(RespostaMsg::Sim);
  for (auto& x : respostas) r.RespondeEntrada(x);
  r.RespondeMensagem(RespostaMsg::Ok);
  return SalvaEstudoInicio(entrada, iniciar, janela, r, opcoes);
}

TEST(EstudosInicio, ListaDe42Entradas) {
  const auto l = ListaEstudosInicio();
  ASSERT_EQ(l.size(), 42u);
  EXPECT_EQ(l[0], "Auto Análise");
  EXPECT_EQ(l[1], std::string(40, '-'));
  EXPECT_EQ(l[14], "Linha Móvel Pivot");
  EXPECT_EQ(l[19], "Média Móvel Exponencial 1");
  EXPECT_EQ(l[28], "Média Móvel Exponencial 10");
  EXPECT_EQ(l[30], "Média Móvel Simples 1");
  EXPECT_EQ(l[41], "Média Móvel Simples para Volume");
}

TEST(EstudosInicio, RespostasDasPerguntas) {
  struct Caso {
    const char* entrada;
    std::vector<std::optional<std::string>> respostas;
    const char* chave;
    const char* guardado;  // nullptr: the invalid-number box, the key unwritten
  } const casos[] = {
      {"Média Móvel Simples 1", {"2,5"}, "MMS1", "2"},
      {"Média Móvel Simples 1", {"3,5"}, "MMS1", "4"},
      {"Média Móvel Simples 1", {"40000"}, "MMS1", nullptr},
      {"Média Móvel Simples 1", {"0"}, "MMS1", nullptr},
      {"Média Móvel Simples 1", {"-3"}, "MMS1", nullptr},
      {"Média Móvel Simples 1", {"abc"}, "MMS1", nullptr},
      {"Média Móvel Simples 1", {std::nullopt}, "MMS1", nullptr},
      {"Média Móvel Exponencial 10", {"21"}, "MME10", "21"},
      {"Bandas de Bollinger", {"20"}, "BBoll", "20"},
      {"Canais", {"50"}, "Canal", "50"},
      {"Linhas de Tendência", {"2", "49", "3"}, "LiTend2", "85"},
      {"Linhas de Tendência", {"2", "101", "3"}, "LiTend2", "85"},
      {"Linhas de Tendência", {"2", "50", "3"}, "LiTend2", "50"},
      {"Linhas de Tendência", {"2", "100", "3"}, "LiTend2", "100"},
      {"Linhas de Tendência", {"2", "85", "1"}, "LiTend3", "2"},
      {"Linhas de Tendência", {"2,5", "85", "2"}, "LiTend1", "2,5"},
      {"Parabólico SAR", {"0,02", "0,2", "2"}, "ParabolicoAFs", "0,02"},
      {"Topos e Fundos", {"0,5"}, "TopFund", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.entrada) + " " + c.chave);
    teste::PastaTemporaria pasta;
    DialogosRoteiro r;
    const SalvaEstudoResultado s = SalvaCom(c.entrada, true, c.respostas, r);
    if (c.guardado) {
      EXPECT_EQ(Pref(c.chave), c.guardado);
      EXPECT_TRUE(s.sucesso);
      EXPECT_EQ(r.Mostrados().back().texto, "Configuração salva com sucesso.");
    } else {
      EXPECT_EQ(Pref(c.chave), "<nada>");
      EXPECT_FALSE(s.sucesso);
      EXPECT_TRUE(s.parametros.empty());
      const DialogoMostrado& ultimo = r.Mostrados().back();
      EXPECT_EQ(ultimo.texto, "O número digitado é inválido, repita a operação.");
      EXPECT_EQ(ultimo.titulo, "Número Inválido");
    }
  }
}

TEST(EstudosInicio, PerguntasMostramOsPadroesDaForma) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro r;
  const SalvaEstudoResultado s = SalvaCom("Parabólico SAR", true, {"0,03", "0,3", "1"}, r);
  ASSERT_GE(r.Mostrados().size(), 4u);
  EXPECT_EQ(r.Mostrados()[1].padrao, "0,02");
  EXPECT_EQ(r.Mostrados()[2].padrao, "0,2");
  EXPECT_EQ(r.Mostrados()[3].titulo, "Suavização");
  EXPECT_EQ(s.parametros, "0,03 - 0,3 - 1");
  EXPECT_EQ(Pref("Parabolico"), "ON");
  EXPECT_EQ(EstadoEstudo("Parabólico SAR", 1).parametros, "0,03 - 0,3 - 1");
}

TEST(EstudosInicio, DidiEEnvelopesUmDeCadaVez) {
  teste::PastaTemporaria pasta;
  for (const char* c : {"1DidiIndex0", "3DidiIndex1", "EnvMME", "EnvMMS"}) GravaConfig("Quorvex", "Pref", c, "X");
  DialogosRoteiro r;
  SalvaCom("Didi Index", true, {"3", "8", "20"}, r, 3);
  EXPECT_EQ(Pref("3DidiIndex0"), "ON");
  EXPECT_EQ(Pref("3DidiIndex1"), "");
  EXPECT_EQ(Pref("EnvMME"), "");
  EXPECT_EQ(Pref("EnvMMS"), "");
  EXPECT_EQ(Pref("3DidiIndex0PMMc"), "20");
  EXPECT_EQ(Pref("1DidiIndex0"), "X");  // window 1's keys stay
  EXPECT_TRUE(EstadoEstudo("Didi Index", 3).iniciar);
  EXPECT_EQ(EstadoEstudo("Didi Index", 3).parametros, "3 - 8 - 20");
  EXPECT_FALSE(EstadoEstudo("Didi Index", 1).iniciar);

  const SalvaEstudoResultado s = SalvaCom("Envelope com Médias Móveis Simples", true, {"5", "30"}, r, 3);
  EXPECT_EQ(Pref("EnvMMS"), "5-30");
  EXPECT_EQ(s.parametros, "5 - 30");
  EXPECT_EQ(Pref("3DidiIndex0"), "");
  EXPECT_EQ(Pref("3DidiIndex1"), "");
  EXPECT_EQ(Pref("EnvMME"), "");
  EXPECT_EQ(EstadoEstudo("Envelope com Médias Móveis Simples", 3).parametros, "5 - 30");
  EXPECT_FALSE(r.HouveInesperado());
}

TEST(EstudosInicio, NaoIniciarECancelamentos) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro r;
  SalvaCom("HiLo Activator", true, {"5", "2"}, r);
  SalvaCom("Parabólico SAR", true, {"0,02", "0,2", "2"}, r);
  EXPECT_EQ(EstadoEstudo("HiLo Activator", 1).parametros, "5 - 2");
  // Cancelling the first HiLo prompt leaves it on with the earlier values.
  SalvaCom("HiLo Activator", true, {std::nullopt}, r);
  EXPECT_EQ(Pref("HiLo"), "ON");
  EXPECT_EQ(Pref("HiLoP"), "5");
  EXPECT_EQ(r.Mostrados().back().titulo, "Número Inválido");

  SalvaCom("HiLo Activator", false, {}, r);
  for (const char* c : {"HiLo", "HiLoP", "HiLoR"}) EXPECT_EQ(Pref(c), "") << c;
  SalvaCom("Parabólico SAR", false, {}, r);
  EXPECT_EQ(Pref("Parabolico"), "");
  EXPECT_EQ(Pref("ParabolicoAFs"), "0,02");
  EXPECT_FALSE(EstadoEstudo("Parabólico SAR", 1).iniciar);

  // A separator and "Linha Móvel Pivot" write nothing and still succeed.
  const size_t antes = ListaConfig("Quorvex", "Pref").size();
  EXPECT_TRUE(SalvaCom(std::string(40, '-'), true, {}, r).sucesso);
  EXPECT_TRUE(SalvaCom("Linha Móvel Pivot", true, {}, r).sucesso);
  EXPECT_EQ(ListaConfig("Quorvex", "Pref").size(), antes);
  EXPECT_FALSE(EstadoEstudo("Linha Móvel Pivot", 1).iniciar);

  // No to the question changes nothing.
  OpcoesRoteiro opcoes;
  r.RespondeMensagem(RespostaMsg::Nao);
  EXPECT_FALSE(SalvaEstudoInicio("Canais", true, 1, r, opcoes).confirmado);
  EXPECT_EQ(Pref("Canal"), "<nada>");
  EXPECT_FALSE(r.HouveInesperado());
}

TEST(EstudosInicio, AutoAnaliseGuardaOTextoDasOpcoes) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro r;
  GravaConfig("Quorvex", "Pref", "AutoAnal", "5101T0");
  EXPECT_TRUE(EstadoEstudo("Auto Análise", 1).iniciar);
  // Closed without OK: nothing written, back to "Não iniciar", no box after.
  OpcoesRoteiro fechado;
  r.RespondeMensagem(RespostaMsg::Sim);
  SalvaEstudoResultado s = SalvaEstudoInicio("Auto Análise", true, 1, r, fechado);
  EXPECT_TRUE(s.voltaNaoIniciar);
  EXPECT_FALSE(s.sucesso);
  EXPECT_EQ(r.Mostrados().size(), 1u);
  EXPECT_EQ(Pref("AutoAnal"), "5101T0");

  OpcoesRoteiro ok("A11111");
  r.RespondeMensagem(RespostaMsg::Sim);
  r.RespondeMensagem(RespostaMsg::Ok);
  s = SalvaEstudoInicio("Auto Análise", true, 1, r, ok);
  EXPECT_EQ(Pref("AutoAnal"), "A11111");
  EXPECT_EQ(s.parametros, "A11111");
  r.RespondeMensagem(RespostaMsg::Sim);
  r.RespondeMensagem(RespostaMsg::Ok);
  SalvaEstudoInicio("Auto Análise", false, 1, r, ok);
  EXPECT_EQ(Pref("AutoAnal"), "");
  EXPECT_EQ(ok.vezes, 1);
  EXPECT_FALSE(r.HouveInesperado());
}

}  // namespace
}  // namespace qv
