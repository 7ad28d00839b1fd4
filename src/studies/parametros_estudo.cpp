#include "studies/parametros_estudo.h"

#include "indicadores/tabela_estudos.h"
#include "platform/numeros.h"

#include <span>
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
void AplicaPronto(ParametrosEstudo& p, std::span<const Variavel> vars, std::string_view extra = {}) {
  p.var = {};
  for (const Variavel& v : vars) {
    p.perguntas[static_cast<size_t>(v.indice)] = std::string(v.pergunta);
    p.var[static_cast<size_t>(v.indice)] = v.padrao;
  }
  p.nivelSV = p.nivelSC = 0;
  p.extra = std::string(extra);
}

// The variables a row of the table of studies asks, with their defaults.
std::vector<Variavel> VariaveisDoEstudo(const DescricaoEstudo& e) {
  std::vector<Variavel> vars;
  for (const OpcaoDoEstudo& o : e.opcoes)
    if (o.variavel >= 0) vars.push_back({o.variavel, o.pergunta, static_cast<int>(o.padrao)});
  return vars;
}

// A composite study: its row's variables.
bool AplicaComposto(ParametrosEstudo& p, const DescricaoEstudo& e) {
  if (!e.parametros) return false;
  AplicaPronto(p, VariaveisDoEstudo(e));
  for (size_t v = 0; v < p.perguntas.size(); ++v)
    if (e.semPergunta >> v & 1) p.perguntas[v].clear();
  return true;
}

bool AplicaProntos(ParametrosEstudo& p, std::string_view nome) {
  if (const DescricaoEstudo* e = EstudoDoNome(nome); e && e->composto) return AplicaComposto(p, *e);
  if (Contem(nome, "Varelux")) {
    if (nome.size() == std::string_view("Varelux").size() + 4) {
      std::string semPonto(nome);
      for (size_t q; (q = semPonto.find(". ")) != std::string::npos;) semPonto.erase(q, 2);
      const std::string pergunta = "Se o " + semPonto +
                                   " estiver com prejuízo ao meio-dia, deseja manter a operação ativa para tentar "
                                   "zerar no mesmo preço de entrada até às 16h.\r\n\r\n1 = SIM\r\n0 = NÃO";
      const Variavel manter{0, pergunta, 1};
      AplicaPronto(p, {&manter, 1}, "0");
    } else {
      p.var[0] = 0;
    }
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
    std::vector<Variavel> vars = VariaveisDoEstudo(*e);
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
