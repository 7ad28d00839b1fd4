// The manager's field checks, each field's bounds as a table (below, at and
// above the bound, empty, not a number), worked from the rules: with
// AjusteMax 50 the entry adjustment goes up to +50, the exit adjustment up
// to +100, the timers' adjustments start at +5, each in steps of 5 points;
// the escudo's level is a positive whole number of reais. And whatever the
// checks accept makes orders the order guard lets through.
#include "robos/janela/campos_vx.h"

#include <gtest/gtest.h>

#include "common/guarda_ordem.h"
#include "robos/roteador_vx.h"
#include "robos/texto_vx.h"

namespace qv {
namespace {

struct Caso {
  const char* digitado;
  const char* fica;      // what the field holds afterwards
  const char* mensagem;  // "" when none
};

void Confere(const char* campo, const Caso& c, const ChecagemCampoVX& r) {
  SCOPED_TRACE(std::string(campo) + " \"" + c.digitado + "\"");
  EXPECT_EQ(r.texto, c.fica);
  EXPECT_EQ(r.mensagem, c.mensagem);
}

constexpr const char* kEntradaInvalida =
    "Valor para o Ajuste de Entrada inválido, digite um valor numérico limitado a, no máximo, +50.";
constexpr const char* kSaidaInvalida =
    "Valor para o Ajuste de Saída inválido, digite um valor numérico limitado a, no máximo, +100,\r\nou utilize o "
    "Pré-Envio para Stop Gain.";

TEST(CamposVX, AjusteDeEntrada) {
  const Caso casos[] = {
      {"55", "50", "Valor máximo para o Ajuste de Entrada igual a +50 pontos. Valor modificado para +50."},
      {"50", "50", ""},
      {"45", "45", ""},
      {"0", "0", ""},
      {"12", "", kEntradaInvalida},  // not on the 5-point step
      {"", "", kEntradaInvalida},
      {"abc", "", kEntradaInvalida},
      {"-10", "-10", ""},  // custom stops take negative adjustments
      {"+5", "5", ""},     // written back as the guard reads numbers
      {"-5000", "-5000", ""},
      {"-5005", "-5000", "Valor mínimo para o Ajuste de Entrada igual a -5000 pontos. Valor modificado para -5000."},
  };
  for (const Caso& c : casos) Confere("entrada", c, ChecaAjusteEntradaVX(c.digitado, "50", false));
  // "Nativo" asks before a negative adjustment; a positive one it takes.
  EXPECT_TRUE(ChecaAjusteEntradaVX("-10", "50", true).perguntaNativo);
  EXPECT_FALSE(ChecaAjusteEntradaVX("10", "50", true).perguntaNativo);
  EXPECT_EQ(RecusaNegativoNativoVX("50").mensagem, kEntradaInvalida);
}

TEST(CamposVX, AjusteDeSaida) {
  const Caso casos[] = {
      {"105", "100", "Valor máximo para o Ajuste de Saída igual a +100 pontos. Valor modificado para +100."},
      {"100", "100", ""},
      {"95", "95", ""},
      {"12", "", kSaidaInvalida},
      {"", "", kSaidaInvalida},
      {"abc", "", kSaidaInvalida},
      {"-25", "-25", ""},
  };
  for (const Caso& c : casos) Confere("saída", c, ChecaAjusteSaidaVX(c.digitado, "50", "Nenhum"));
  // "Pré-Envio" needs a stop gain of the chosen mode.
  const ChecagemCampoVX sem = ChecaAjusteSaidaVX("Pré-Envio", "50", "Nenhum");
  EXPECT_EQ(sem.texto, "");
  EXPECT_EQ(sem.titulo, "Falta Stop Gain");
  EXPECT_TRUE(sem.focoStopGain);
  const ChecagemCampoVX com = ChecaAjusteSaidaVX("Pré-Envio", "50", "350");
  EXPECT_EQ(com.texto, "Pré-Envio");
  EXPECT_EQ(com.mensagem, "");
}

TEST(CamposVX, AjustesDosTimers) {
  for (const char* nome : {"Saída", "Entrada"}) {
    const std::string invalido =
        std::string("Valor para o Ajuste de ") + nome + " do Timer inválido, digite um valor numérico maior ou igual a +5.";
    const std::string minimo =
        std::string("Valor mínimo para o Ajuste de ") + nome + " do Timer igual a +5 pontos. Valor modificado para +5.";
    const Caso casos[] = {
        {"3", "5", minimo.c_str()}, {"5", "5", ""}, {"10", "10", ""}, {"7", "", invalido.c_str()},
        {"", "", invalido.c_str()}, {"x", "", invalido.c_str()},
    };
    for (const Caso& c : casos)
      Confere(nome, c,
              nome == std::string("Saída") ? ChecaAjusteTimerSaidaVX(c.digitado) : ChecaAjusteTimerEntradaVX(c.digitado));
  }
  EXPECT_EQ(ChecaAjusteTimerEntradaVX("5005").texto, "5000");
}

TEST(CamposVX, NivelDoEscudo) {
  const char* invalido = "Valor em R$ do disparo do Stop Escudo inválido.";
  const Caso casos[] = {
      {"abc", "0", invalido}, {"0", "0", invalido}, {"-100", "0", invalido}, {"", "0", invalido},
      {"1", "1", ""},         {"2500", "2.500", ""},
  };
  for (const Caso& c : casos) Confere("escudo", c, ChecaEscudoVX(c.digitado));
  EXPECT_TRUE(ChecaEscudoVX("abc").erro);
  EXPECT_EQ(ChecaEscudoVX("abc").titulo, "Erro");
}

TEST(CamposVX, StopsELimiteDoTimer) {
  const char* invalido = "Valor para o Stop Gain inválido, digite um número inteiro de pontos maior que 0 ou Nenhum.";
  const Caso stops[] = {
      {"Nenhum", "Nenhum", ""}, {"350", "350", ""}, {"", "", ""}, {"0", "", invalido},
      {"350,5", "", invalido},  {"abc", "", invalido},
      {"5001", "5000", "Valor máximo para o Stop Gain igual a 5000 pontos. Valor modificado para 5000."},
  };
  for (const Caso& c : stops) Confere("stop", c, ChecaStopVX(c.digitado, "Stop Gain"));
  const Caso limites[] = {
      {"", "", ""}, {"120", "120", ""}, {"1.000", "1000", ""},
      {"abc", "", "Valor para o Limite Máximo do Timer de Saída inválido, digite um valor numérico."},
  };
  for (const Caso& c : limites) Confere("limite", c, ChecaLimiteTimerVX(c.digitado));
}

// The largest distance the checks let through, at an index quote of
// 25 000 points, against the order guard: the entry sell and the exit buy
// at the bounds pass, one step beyond does not.
TEST(CamposVX, LimitesCabemNaGuardaDeOrdens) {
  const std::string chave(32, 'a');
  const std::string simbolo = "WINZ26";
  const double cotacao = 25000;
  // A server that names a huge AjusteMax does not widen the window's bound.
  for (const char* ajusteMax : {"50", "1000000000"}) {
    const double entrada = NumVX(ChecaAjusteEntradaVX("999999", ajusteMax, false).texto).value();
    const double negativa = NumVX(ChecaAjusteEntradaVX("-999999", ajusteMax, false).texto).value();
    const double saida = NumVX(ChecaAjusteSaidaVX("999999", ajusteMax, "Nenhum").texto).value();
    const double stop = NumVX(ChecaStopVX("999999", "Stop Gain").texto).value();
    const double forcado = NumVX(ChecaAjusteTimerEntradaVX("999999").texto).value();
    // The longest code name the panel can build, on the last row.
    const std::string nome = "VXLP12A" + ChecaAjusteEntradaVX("-999999", ajusteMax, false).texto + "F" +
                             ChecaStopVX("999999", "Stop Gain").texto;
    const std::string chaveOrdem = ChaveOrdemVX(59, false, nome, "31/12/2026");
    auto venda = [&](double centavos) {
      return RegistroVendaVX(chave, simbolo, CentavosVX(centavos), TextoVX(kQtdeMaximaVX), chaveOrdem, nome);
    };
    auto compra = [&](double pontos) {
      return "COMPRA " + chave + " " + simbolo + "\r\nTimer: " + ChecaAjusteTimerSaidaVX("999999").texto + "_60$" +
             ChecaLimiteTimerVX("-12,5").texto + "\r\nPreço: " + CentavosVX(pontos * 100) + "\r\nQtde: 1\r\nAuto: " +
             chaveOrdem + "Nome: " + nome + "@AjusteSaida: 700001";
    };
    const ReferenciaOrdem ref{simbolo, cotacao * 100};
    SCOPED_TRACE(ajusteMax);
    for (const double a : {entrada, negativa, forcado})
      EXPECT_TRUE(ConfereOrdem(venda(PrecoEntradaCentavosVX(cotacao, a)), ref).aceita) << a;
    for (const double a : {saida, -saida, stop, -stop, -negativa})
      EXPECT_TRUE(ConfereOrdem(compra(cotacao + a), ref).aceita) << a << " " << ConfereOrdem(compra(cotacao + a), ref).motivo;
    EXPECT_FALSE(ConfereOrdem(compra(cotacao + kPontosMaximosVX + 5), ref).aceita);
  }
}

}  // namespace
}  // namespace qv
