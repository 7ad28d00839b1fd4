#include "customstudy/substitui_series.h"

#include <cmath>
#include <span>

#include "common/arquivo_texto.h"
#include "common/conversoes.h"
#include "customstudy/nomes_formula.h"
#include "customstudy/textos_formula.h"
#include "platform/textos.h"

namespace qv {
namespace {


bool Posicao(int k) { return k >= 0 && k < kPosicoesEstudo; }

void TrocaTodos(std::string& texto, std::string_view nome, std::string_view valor) {
  if (texto.find(nome) != std::string::npos) texto = Substitui(texto, nome, valor);
}

bool ContemAlgum(const std::string& texto, std::span<const std::string_view> nomes) {
  for (std::string_view n : nomes)
    if (texto.find(n) != std::string::npos) return true;
  return false;
}

// Replaces a group of names that is one unit of work: all of them, or none
// when any value cannot be read.
template <size_t N>
void TrocaGrupo(std::string& texto, const std::string_view (&nomes)[N],
                const std::array<std::optional<std::string>, N>& valores) {
  for (const auto& v : valores)
    if (!v) return;
  for (size_t k = 0; k < N; ++k) TrocaTodos(texto, nomes[k], *valores[k]);
}

// Day table value of a day key: no value outside the tables' key range.
std::optional<std::string> ValorDia(const AgregadosDia& dias, int32_t chave, int campo) {
  if (chave < kChaveDiaMinima || chave > kChaveDiaMaxima) return std::nullopt;
  switch (campo) {
    case 0: return TextoValor(dias.FechDia(chave));
    case 1: return TextoValor(dias.AbertDia(chave));
    case 2: return TextoValor(dias.MaxDia(chave));
    default: return TextoValor(dias.MinDia(chave));
  }
}

std::string DataBarraTexto(const GraficoEstudoPers& g, int k) {
  if (!g.serie || k < 1 || k > g.serie->n()) return {};
  return g.serie->Data(k);
}

void TrocaDiarios(const GraficoEstudoPers& g, std::string& texto, int i, bool anterior) {
  const auto& nomes = anterior ? kNomesDB : kNomesDA;
  if (!ContemAlgum(texto, nomes) || !g.dias || !Posicao(i)) return;
  const int32_t chave = anterior ? g.dias->ChaveDiaAnterior(i) : g.dias->ChaveDia(i);
  std::array<std::optional<std::string>, 4> v;
  for (int c = 0; c < 4; ++c) v[c] = ValorDia(*g.dias, chave, c);
  TrocaGrupo(texto, nomes, v);
}

// The sub-folder PastaIntegra names, as a relative path ending in "/"; no
// value when it would lead out of the Integra folder.
std::optional<std::string> SubpastaIntegra(std::string_view pasta) {
  std::string p = Substitui(pasta, "\\", "/");
  if (!p.empty() && p.front() == '/') return std::nullopt;
  size_t inicio = 0;
  while (inicio <= p.size()) {
    const size_t fim = p.find('/', inicio);
    const std::string_view parte =
        std::string_view(p).substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
    if (parte == "..") return std::nullopt;
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  return p;
}

void TrocaIntegra(const GraficoEstudoPers& g, std::string& texto, int i) {
  struct Nome {
    std::string_view nome, tipo;
    bool preco;
  };
  static constexpr Nome kNomes[] = {{"Integra_C", ".C_", false},
                                    {"Integra_V", ".V_", false},
                                    {"Integra_PrC", ".C_", true},
                                    {"Integra_PrV", ".V_", true}};
  for (const Nome& n : kNomes) {
    if (texto.find(n.nome) == std::string::npos || !Posicao(i)) continue;
    TrocaTodos(texto, n.nome, BuscaIntegra(g, i, CaminhoIntegra(g, i, n.tipo), n.preco));
  }
}

// The interval of the chart for the add-on: the interval box on intraday
// charts; no value on other periods or when it is not a usable interval.
std::optional<double> IntervaloGrafico(const GraficoEstudoPers& g) {
  if (g.periodo != "Intraday") return std::nullopt;
  const auto v = LeValor(g.intervalo);
  if (!v || *v == 0 || *v == 99) return std::nullopt;
  return v;
}

void TrocaSolvane(const GraficoEstudoPers& g, std::string& texto, int i) {
  if (texto.find("Solvane[") == std::string::npos || i <= 1) return;
  const std::string_view sim = g.simbolo;
  const bool busca = (sim.substr(0, 3) == "WIN" || sim.substr(0, 3) == "IND") &&
                     g.titulo.find("(BMF)") != std::string::npos;
  // Every turn removes at least one call or ends: a call whose rebuilt text
  // is not found, or whose interval cannot be had, ends the processing and
  // leaves the remaining calls in the text.
  while (texto.find("Solvane[") != std::string::npos) {
    const size_t p1 = texto.find('['), p2 = texto.find(';'), p3 = texto.find(']');
    if (p1 == std::string::npos || p2 == std::string::npos || p3 == std::string::npos || p2 < p1 ||
        p3 < p2)
      return;
    const std::string arg1(AparaBrancos(std::string_view(texto).substr(p1 + 1, p2 - p1 - 1)));
    const std::string args(AparaBrancos(std::string_view(texto).substr(p2 + 1, p3 - p2 - 1)));
    std::optional<double> intervalo;
    if (const auto v = LeValor(arg1)) {
      intervalo = *v;
    } else if (arg1 == "X") {
      intervalo = IntervaloGrafico(g);
      if (!intervalo) return;
    } else {
      std::string e = arg1;
      for (int k = 0; k < 4; ++k) TrocaTodos(e, kNomesVar[k], TextoValor(g.fVar[k]));
      intervalo = g.motor ? ExecutaFormula(*g.motor, e, 0) : 0;
    }
    if (*intervalo == 0 || *intervalo == 99) {
      intervalo = IntervaloGrafico(g);
      if (!intervalo) return;
    }
    texto = Substitui(texto, "Solvane[ ", "Solvane[");
    std::string troca = "0";
    if (busca) {
      const double r = ArredondaMeioPar(*intervalo);
      if (!(r >= -32768 && r <= 32767)) return;
      const std::string estampa = DataHoraParaAMDHM(DataBarraTexto(g, i));
      troca = LiteralExterno(
          g.BuscaSolvane ? g.BuscaSolvane(static_cast<int16_t>(r), args, estampa) : std::string());
    }
    const std::string chamada = "Solvane[" + arg1 + "; " + args + "]";
    if (texto.find(chamada) == std::string::npos) return;
    texto = Substitui(texto, chamada, troca);
  }
}

}  // namespace

std::optional<std::string> TextoCampoBarra(const GraficoEstudoPers& g, int campo, int k) {
  if (!Posicao(k)) return std::nullopt;
  if (!g.serie || k < 1 || k > g.serie->n()) return std::string();
  const SerieBarras& s = *g.serie;
  switch (campo) {
    case 0: return TextoValor(s.Fech(k));
    case 1: return TextoValor(s.Abert(k));
    case 2: return TextoValor(s.Max(k));
    case 3: return TextoValor(s.Min(k));
    case 4: return s.TextoVol(k);
    case 5: return s.TextoNeg(k);
    default: return TextoValor(s.Reais(k));
  }
}

std::string LiteralExterno(std::string_view valor) {
  // Digits with at most one decimal sign (and a leading minus) are a number
  // the script reads as the add-on wrote it.
  size_t i = 0;
  if (!valor.empty() && valor[0] == '-') i = 1;
  bool digito = false, separador = false, numero = i < valor.size();
  for (; i < valor.size() && numero; ++i) {
    const char c = valor[i];
    if (c >= '0' && c <= '9') {
      digito = true;
    } else if ((c == ',' || c == '.') && digito && !separador && i + 1 < valor.size()) {
      separador = true;
    } else {
      numero = false;
    }
  }
  if (valor.empty() || (numero && digito)) return std::string(valor);
  // Anything else is a string value. Line breaks cannot stand inside a
  // literal: they are joined in with Chr().
  std::string r = "\"";
  for (const char c : valor) {
    if (c == '"') {
      r += "\"\"";
    } else if (c == '\r' || c == '\n') {
      r += "\" & Chr(" + std::to_string(static_cast<int>(c)) + ") & \"";
    } else {
      r.push_back(c);
    }
  }
  r += "\"";
  return r;
}

std::string CaminhoIntegra(const GraficoEstudoPers& g, int i, std::string_view tipo) {
  const std::string data = DataBarraTexto(g, i);
  const auto sub = SubpastaIntegra(g.motor ? g.motor->PastaIntegra : std::string());
  if (!sub) return {};
  return g.pastaIntegra + "/" + *sub + g.simbolo + std::string(tipo) + DataHoraParaAMDHM(data) +
         ".int";
}

std::string BuscaIntegra(const GraficoEstudoPers& g, int i, const std::string& caminho, bool preco) {
  const std::string fech = TextoCampoBarra(g, 0, i).value_or(std::string());
  if (caminho.empty() || !ExisteArquivo(caminho)) return preco ? fech : "\"N\"";
  if (!preco) return "\"X\"";
  std::string conteudo = LeTexto(caminho);
  conteudo = Substitui(conteudo, " ", "");
  conteudo = Substitui(conteudo, "\r\n", "");
  const auto v = LeValor(conteudo);
  if (!v) return fech;
  return TextoValor(*v / 100);
}

std::string SubstituiSeries(const GraficoEstudoPers& g, std::string texto, int i) {
  // 1: study variables.
  for (int k = 0; k < 4; ++k) TrocaTodos(texto, kNomesVar[k], TextoValor(g.fVar[k]));
  // 2, 3: the bar series at i and at i - 1.
  for (int passo = 0; passo < 2; ++passo) {
    const auto& nomes = passo == 0 ? kNomesA : kNomesB;
    if (!ContemAlgum(texto, nomes)) continue;
    std::array<std::optional<std::string>, 7> v;
    for (int c = 0; c < 7; ++c) v[c] = TextoCampoBarra(g, c, i - passo);
    TrocaGrupo(texto, nomes, v);
  }
  // 4, 5: the bar's trading day and the day before.
  TrocaDiarios(g, texto, i, false);
  TrocaDiarios(g, texto, i, true);
  // 6: the lines at the bar before; what cannot be read, or is empty, is 0.
  if (ContemAlgum(texto, kNomesLB)) {
    for (int l = 0; l < 4; ++l) {
      const auto& serie = g.ValoresL[l];
      const int k = i - 1;
      std::string v;
      if (k >= 0 && k < static_cast<int>(serie.size())) v = serie[k];
      if (v.empty()) v = "0";
      TrocaTodos(texto, kNomesLB[l], v);
    }
  }
  // 7, 8, 9: date, weekday and time, each name on its own.
  for (int b = 0; b < 2; ++b) {
    const int k = i - b;
    const std::string_view dt = b == 0 ? "Dt_A" : "Dt_B";
    if (texto.find(dt) != std::string::npos && Posicao(k)) {
      if (const auto amd = DataParaAMD(DataBarraTexto(g, k))) TrocaTodos(texto, dt, *amd);
    }
  }
  for (int b = 0; b < 2; ++b) {
    const int k = i - b;
    const std::string_view ds = b == 0 ? "DS_A" : "DS_B";
    if (texto.find(ds) == std::string::npos || !Posicao(k)) continue;
    const auto amd = DataParaAMD(DataBarraTexto(g, k));
    if (!amd) continue;
    const auto dia = DiaSemanaAMD(*amd);
    if (dia) TrocaTodos(texto, ds, std::to_string(*dia));
  }
  for (int b = 0; b < 2; ++b) {
    const int k = i - b;
    const std::string_view hr = b == 0 ? "Hr_A" : "Hr_B";
    if (texto.find(hr) == std::string::npos || !Posicao(k)) continue;
    const std::string amdhm = DataHoraParaAMDHM(DataBarraTexto(g, k));
    TrocaTodos(texto, hr, amdhm.size() >= 4 ? amdhm.substr(amdhm.size() - 4) : amdhm);
  }
  // 10, 11: add-on values.
  TrocaIntegra(g, texto, i);
  TrocaSolvane(g, texto, i);
  // 12: the script values at the bar before, then at the bar.
  if (texto.find("GLOB") != std::string::npos) {
    bool legivel = i >= 1 && i < kPosicoesEstudo;
    for (const auto& s : g.ValoresGLOB) legivel = legivel && i < static_cast<int>(s.size());
    if (legivel) {
      for (int k = 0; k < 6; ++k)
        TrocaTodos(texto, "GLOB" + std::to_string(k + 1) + "_B", TextoValor(g.ValoresGLOB[k][i - 1]));
      for (int k = 0; k < 6; ++k)
        TrocaTodos(texto, "GLOB" + std::to_string(k + 1) + "_A", TextoValor(g.ValoresGLOB[k][i]));
    }
  }
  // 13: an assignment left without its value.
  TrocaTodos(texto, "Func = \r\n", "Func = 0\r\n");
  return texto;
}

void AvaliaGlobais(GraficoEstudoPers& g, const std::string& texto, int i) {
  if (!g.motor) return;
  for (int k = 0; k < 6; ++k) {
    if (texto.find("GLOB" + std::to_string(k + 1) + " =") == std::string::npos) continue;
    const double v = ExecutaFormula(*g.motor, texto, k + 1);
    auto& serie = g.ValoresGLOB[k];
    if (i < 0 || i >= static_cast<int>(serie.size())) continue;
    if (v != 0) {
      serie[i] = v;
    } else if (i >= 1) {
      serie[i] = serie[i - 1];
    }
  }
  g.motor->PastaIntegra.clear();
  if (texto.find("PastaIntegra =") != std::string::npos) {
    ExecutaFormula(*g.motor, texto, 10);
    if (!g.motor->PastaIntegra.empty()) g.motor->PastaIntegra += "\\";
  }
  if (texto.find("Flecha =") != std::string::npos) {
    const double v = ExecutaFormula(*g.motor, texto, 7);
    auto& f = g.ValoresFlecha;
    if (i < 0 || i >= static_cast<int>(f.size())) return;
    if (v != 0) {
      f[i] = v;
    } else if (i >= 1 && f[i - 1] && *f[i - 1] > 0) {
      f[i] = f[i - 1];
    }
  }
}

}  // namespace qv
