#include "studies/parametros_estudo.h"

#include "indicadores/tabela_estudos.h"
#include "platform/numeros.h"

#include <vector>

namespace qv {

namespace {

struct Variavel {
  int indice;  // 0 .. 3
  std::string_view pergunta;
  int padrao;
};

bool Contem(std::string_view t, std::string_view p) { return t.find(p) != std::string_view::npos; }

int Lembrado(const LembradoEstudo& lembrado, const std::string& chave) {
  const auto v = LeInteiro(lembrado(chave));
  return v && *v >= -32768 && *v <= 32767 ? static_cast<int>(*v) : 0;
}

// Built-in oscillator: a default takes the place of a remembered 0; the
// variables the study lacks are forced to 0, the levels too unless given.
void AplicaOscilador(ParametrosEstudo& p, const std::vector<Variavel>& vars, int sv, int sc, std::string_view extra) {
  std::array<int, 4> lidos = p.var;
  p.var = {};
  for (const Variavel& v : vars) {
    p.perguntas[static_cast<size_t>(v.indice)] = std::string(v.pergunta);
    const int l = lidos[static_cast<size_t>(v.indice)];
    p.var[static_cast<size_t>(v.indice)] = l != 0 ? l : v.padrao;
  }
  p.nivelSV = sv == 0 ? 0 : (p.nivelSV != 0 ? p.nivelSV : sv);
  p.nivelSC = sc == 0 ? 0 : (p.nivelSC != 0 ? p.nivelSC : sc);
  p.extra = std::string(extra);
}

// Ready-made signal study: the defaults always replace what was remembered.
void AplicaPronto(ParametrosEstudo& p, std::initializer_list<Variavel> vars, std::string_view extra = {}) {
  p.var = {};
  for (const Variavel& v : vars) {
    p.perguntas[static_cast<size_t>(v.indice)] = std::string(v.pergunta);
    p.var[static_cast<size_t>(v.indice)] = v.padrao;
  }
  p.nivelSV = p.nivelSC = 0;
  p.extra = std::string(extra);
}

constexpr std::string_view kAcumulacao = "Digite o número de períodos para o cálculo da Acumulação Estatística.";
constexpr std::string_view kDesvio = "Digite o número de períodos para o Desvio Padrão.";
constexpr std::string_view kMediaDesvio = "Digite o número de períodos para a Média do Desvio Padrão.";
constexpr std::string_view kMMSLonga = "Digite o número de períodos para o cálculo da Super MMS longa.";
constexpr std::string_view kMMSCurta = "Digite o número de períodos para o cálculo da Super MMS curta.";
constexpr std::string_view kCandles =
    "Digite o nível de força dos Candles procurados, onde:\r\n\r\n1 = Forte\r\n0 = Fraco";

bool AplicaProntos(ParametrosEstudo& p, std::string_view nome) {
  if (Contem(nome, ". Acumulação Estatística")) {
    AplicaPronto(p, {{0, kAcumulacao, 21}});
  } else if (nome == ". Super Acumulação Estatística") {
    AplicaPronto(p, {{0, kAcumulacao, 21}, {1, kDesvio, 56}, {2, kMediaDesvio, 10}});
  } else if (nome == ". Super Swing-Trade") {
    AplicaPronto(p, {{0, "Digite o número de períodos para o cálculo do\r\nSuper Swing-Trade.", 17}});
  } else if (nome == ". Bebê Abandonado" || nome == ". Envolvente (Engulfing)" || nome == ". Candlestick - 3 em 1") {
    AplicaPronto(p, {{0, kCandles, 1}});
  } else if (nome == ". Piercing / Nuvem Negra") {
    AplicaPronto(p, {{0,
                      "Digite o % de corte do padrão Piercing / Nuvem Negra, onde:\r\n\r\n4 = 25%\r\n3 = 33%\r\n2 = 50%",
                      4}});
  } else if (nome == ". Super Sinal") {
    AplicaPronto(p, {{0, "Digite o número de períodos para a Média Móvel.", 21}, {1, kDesvio, 56}, {2, kMediaDesvio, 10}});
  } else if (nome == ". Super Trade" || nome == ". Super Day-Trade") {
    AplicaPronto(p, {{0, "Digite o número de períodos para a Média Móvel.", 21}});
    p.perguntas[2] = std::string(kMediaDesvio);
  } else if (nome == ". Super Vira-Mão") {
    AplicaPronto(p, {{0, "Digite o número de períodos para a COMPRA.", 18}, {1, "Digite o número de períodos para a VENDA.", 30}});
  } else if (nome == ". Direz Avara") {
    AplicaPronto(p, {{0, "Média.", 12},
                     {1, "Banda Compra.", 30},
                     {2, "Banda Venda.", 30},
                     {3,
                      "Stop em Barras.\r\nUtilize o \"0\" (zero) para desativar o stop em barras e utilizar o Algoritmo "
                      "de Inteligência Artifical 02 (muda todo o estudo).",
                      6}});
  } else if (Contem(nome, "Varelux")) {
    if (nome.size() == std::string_view("Varelux").size() + 4) {
      std::string semPonto(nome);
      for (size_t q; (q = semPonto.find(". ")) != std::string::npos;) semPonto.erase(q, 2);
      const std::string pergunta = "Se o " + semPonto +
                                   " estiver com prejuízo ao meio-dia, deseja manter a operação ativa para tentar "
                                   "zerar no mesmo preço de entrada até às 16h.\r\n\r\n1 = SIM\r\n0 = NÃO";
      AplicaPronto(p, {{0, pergunta, 1}}, "0");
    } else {
      p.var[0] = 0;
    }
  } else if (nome == ". Super Day-Trade - Opções") {
    AplicaPronto(p, {{0, "Digite o número de períodos para o cálculo longo do\r\nSuper Day-Trade - Opções.", 6},
                     {1, "Digite o número de períodos para o cálculo curto do\r\nSuper Day-Trade - Opções.", 2}});
  } else if (nome == ". Super MMS Intraday") {
    AplicaPronto(p, {{0, "Digite o número de períodos para o cálculo da primeira parte da Super MMS Intraday.", 56},
                     {1, "Digite o número de períodos para o cálculo da segunda parte da Super MMS Intraday.", 18}});
  } else if (nome == ". Super MMS (Semanal)" || nome == ". Super MMS (Diário)" ||
             nome == ". Candlesticks + Super MMS (Diário)") {
    AplicaPronto(p, {{0, kMMSLonga, 14}, {1, kMMSCurta, 8}});
  } else if (nome == ". Super MMS Estendida") {
    AplicaPronto(p, {{0, kMMSLonga, 3}, {1, kMMSCurta, 7}, {2, "Digite o número de períodos para o encapsulamento.", 9}});
  } else if (nome == ". Super Agulhadas") {
    AplicaPronto(p, {{0, "Digite o número de períodos para o cálculo da MMS curta.", 3},
                     {1, "Digite o número de períodos para o cálculo da MMS média.", 8},
                     {2, "Digite o número de períodos para o cálculo da MMS longa.", 20}});
  } else if (nome == ". Super Contagem") {
    AplicaPronto(p, {{0, "Digite o número de períodos para a contagem.", 10}});
    p.perguntas[1].clear();
    p.perguntas[2].clear();
  } else {
    return false;
  }
  return true;
}

}  // namespace

ParametrosEstudo PreparaParametrosEstudo(std::string_view nome, const LembradoEstudo& lembrado, bool corteADX) {
  ParametrosEstudo p;
  const std::string n(nome);
  for (int i = 0; i < 4; ++i) p.var[static_cast<size_t>(i)] = Lembrado(lembrado, n + "-fVar" + std::to_string(i + 1));
  p.nivelSV = Lembrado(lembrado, n + "-SV");
  p.nivelSC = Lembrado(lembrado, n + "-SC");

  // The built-in oscillators: their variables, levels and extra value from
  // the table of studies.
  if (const DescricaoEstudo* e = EstudoDoNome(nome); e && e->DoPainel() && e->parametros) {
    std::vector<Variavel> vars;
    for (const OpcaoDoEstudo& o : e->opcoes)
      if (o.variavel >= 0) vars.push_back({o.variavel, o.pergunta, static_cast<int>(o.padrao)});
    // The DMI's signal mode 1 cuts at an ADX level the user gives.
    if (e->id == "DMI" && corteADX) vars.push_back({1, "Digite o valor de corte para o ADX.", 20});
    AplicaOscilador(p, vars, e->nivelSV, e->nivelSC, e->extra);
    return p;
  }
  // The price/earnings study has no kernel here: no variable, no level.
  if (nome == "Estudo do Índice P/L (Preço por Lucro)") {
    AplicaOscilador(p, {}, 0, 0, "");
    return p;
  }
  AplicaProntos(p, nome);
  return p;
}

bool NiveisPercentuais(std::string_view nome) {
  const DescricaoEstudo* e = EstudoDoNome(nome);
  return e && e->niveisPercentuais;
}

}  // namespace qv
