#include "customstudy/runner/reuso.h"

#include "customstudy/funcoes_serie.h"
#include "customstudy/runner/arquivo_eep.h"
#include "customstudy/textos_formula.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

#include <algorithm>
#include <bit>

namespace qv {

namespace {

// A 64-bit mix of words and texts; not for secrets, only to tell inputs apart.
class Misturador {
 public:
  explicit Misturador(uint64_t semente = 0x243F6A8885A308D3ull) : h_(semente) {}
  void Palavra(uint64_t w) {
    h_ ^= w + 0x9E3779B97F4A7C15ull + (h_ << 6) + (h_ >> 2);
    h_ *= 0xFF51AFD7ED558CCDull;
    h_ ^= h_ >> 33;
  }
  void Numero(double x) { Palavra(std::bit_cast<uint64_t>(x)); }
  void Texto(std::string_view t) {
    // The length first, so that ("ab", "c") and ("a", "bc") differ.
    Palavra(t.size());
    uint64_t w = 0;
    int k = 0;
    for (const char ch : t) {
      w = (w << 8) | static_cast<unsigned char>(ch);
      if (++k == 8) {
        Palavra(w);
        w = 0;
        k = 0;
      }
    }
    if (k) Palavra(w);
  }
  uint64_t Valor() const { return h_ ^ (h_ >> 29); }

 private:
  uint64_t h_;
};

uint64_t DigestBarra(const SerieBarras& s, int k) {
  Misturador m(static_cast<uint64_t>(k));
  m.Palavra((static_cast<uint64_t>(static_cast<uint32_t>(s.Dia(k))) << 32) |
            static_cast<uint32_t>(s.Hora(k)));
  m.Palavra(static_cast<uint64_t>(s.Forma(k)) | (s.VolMarcado(k) ? 2u << 8 : 0) |
            (s.NegMarcado(k) ? 4u << 8 : 0) | (s.ReaisMarcado(k) ? 8u << 8 : 0) |
            (s.MarcaCompra(k) ? 16u << 8 : 0) | (s.MarcaVenda(k) ? 32u << 8 : 0));
  for (const double x : {s.Abert(k), s.Max(k), s.Min(k), s.Fech(k), s.Vol(k), s.Neg(k), s.Reais(k),
                         s.FatorDolar(k)})
    m.Numero(x);
  return m.Valor();
}

std::string Maiusculas(std::string t) {
  for (char& ch : t)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return t;
}

// Whether evaluating again from a bar gives what a full evaluation gives.
// Lines run one after the other over all bars, so a line that reads what a
// later line writes (that line's values, or a script value GLOB1..6 or the
// arrow both use) sees empty values in a full evaluation but the kept ones
// in a continuation: such a study is always evaluated in full. A script
// value used by one line only, and later lines reading earlier ones, keep
// the same order either way. Names are compared without regard to case, as
// the script reads them.
bool Continuavel(const std::array<std::string, 4>& codigos) {
  std::array<std::string, 4> c;
  for (size_t k = 0; k < 4; ++k) c[k] = Maiusculas(codigos[k]);
  for (size_t j = 0; j < 4; ++j) {
    for (size_t k = j + 1; k < 4; ++k) {
      if (c[k].empty()) continue;
      if (c[j].find("L" + std::to_string(k + 1) + "_") != std::string::npos) return false;
      for (const char* nome : {"GLOB1", "GLOB2", "GLOB3", "GLOB4", "GLOB5", "GLOB6", "FLECHA"})
        if (c[j].find(nome) != std::string::npos && c[k].find(nome) != std::string::npos) return false;
    }
  }
  return true;
}

// Everything but the bars: the study, its stored definitions for the pane,
// the variables and the warm-up the engine takes from them and from Co, and
// the chart.
struct Parametros {
  uint64_t digest = 0;
  bool continuavel = true;
};

Parametros DigestParametros(const GraficoEstudoPers& g, std::string_view estudo,
                            std::string_view grafico) {
  Misturador m;
  m.Texto(estudo);
  const std::string prefixo = ":" + std::string(estudo) + ":";
  std::array<std::string, 4> codigos;
  size_t k = 0;
  for (const char* parte : {"Linha1", "Linha2", "Linha3", "Linha4", "LinhaZero"}) {
    const std::string def = g.LeConfig ? g.LeConfig(prefixo + parte, g.iSVC) : std::string();
    m.Texto(def);
    if (k < 4) codigos[k++] = def.empty() ? std::string() : LeDefLinha(def, 3);
  }
  for (const double v : g.fVar) m.Numero(v);
  m.Numero(MaiorVariavel(g));
  m.Texto(grafico);
  m.Texto(g.simbolo);
  m.Texto(g.titulo);
  m.Texto(g.periodo);
  m.Texto(g.intervalo);
  return {m.Valor(), Continuavel(codigos)};
}

uint64_t Combina(uint64_t parametros, const std::vector<uint64_t>& barras) {
  Misturador m(parametros);
  m.Palavra(barras.size());
  for (const uint64_t b : barras) m.Palavra(b);
  return m.Valor();
}

void DigestsBarras(const GraficoEstudoPers& g, std::vector<uint64_t>& barras) {
  const int n = g.serie ? g.serie->n() : 0;
  barras.assign(static_cast<size_t>(n) + 1, 0);
  for (int k = 1; k <= n; ++k) barras[static_cast<size_t>(k)] = DigestBarra(*g.serie, k);
}

// Positions `de` to `ate` back to what a full evaluation starts from: empty
// lines and arrow, script values 0.
void EsvaziaFaixa(GraficoEstudoPers& g, int de, int ate) {
  const size_t a = static_cast<size_t>(std::max(de, 0));
  auto fim = [ate](size_t tamanho) { return std::min(tamanho, static_cast<size_t>(std::max(ate + 1, 0))); };
  for (auto& s : g.ValoresL)
    for (size_t b = a; b < fim(s.size()); ++b) s[b].clear();
  for (size_t b = a; b < fim(g.ValoresFlecha.size()); ++b) g.ValoresFlecha[b].reset();
  for (auto& s : g.ValoresGLOB)
    for (size_t b = a; b < fim(s.size()); ++b) s[b] = 0.0;
}

// The Part's bound: a continuation re-evaluates at most the newest 19 bars
// behind n; anything older costs a full evaluation.
constexpr int kMaximoBarrasContinuacao = 20;
// Inputs whose run ran out of time that are remembered (a bound, not a need).
constexpr size_t kMaximoInterrompidos = 256;

}  // namespace

std::string ChavePainel(int janela, int painel) {
  return std::to_string(janela) + "-1_" + std::to_string(painel);
}

std::string GraficoDoCabecalho(std::string_view txtDados) {
  const size_t p = txtDados.find(')');
  return p == std::string_view::npos ? std::string() : std::string(txtDados.substr(0, p + 1));
}

std::string TextoParametros(const std::array<double, 4>& fVar, std::string_view estudo,
                            std::string_view grafico) {
  std::string t = TextoValor(fVar[0]) + "@" + TextoValor(fVar[1]) + "@" + TextoValor(fVar[2]) + "@" +
                  TextoValor(fVar[3]) + "#";
  t += estudo;
  t += "£";
  t += grafico;
  return t;
}

ParametrosGuardados LeTextoParametros(std::string_view t) {
  ParametrosGuardados p;
  // Each variable is the text before the next separator; the rest goes on
  // after it (a missing separator drops nothing).
  auto corta = [&t](char sep) {
    const size_t q = t.find(sep);
    const std::string_view antes = t.substr(0, q);
    if (q != std::string_view::npos) t.remove_prefix(q + 1);
    return antes;
  };
  for (int k = 0; k < 3; ++k) p.fVar[static_cast<size_t>(k)] = LeValor(corta('@'));
  p.fVar[3] = LeValor(corta('#'));
  const size_t libra = t.find("£");
  p.estudo = std::string(t.substr(0, libra));
  return p;
}

std::string TextoResultados(const GraficoEstudoPers& g) {
  std::string t = "0_0";
  size_t tamanho = 8;
  for (const auto& s : g.ValoresL)
    for (const auto& v : s) tamanho += v.size() + 1;
  t.reserve(tamanho + g.ValoresFlecha.size() * 4);
  for (const auto& s : g.ValoresL) {
    t += '_';
    for (size_t b = 0; b < s.size(); ++b) {
      if (b) t += ' ';
      // A text a study gave its line is kept, but a "_" or a blank in it
      // would move every later element to another bar when read back.
      const size_t de = t.size();
      t += s[b];
      for (size_t i = de; i < t.size(); ++i)
        if (t[i] == '_' || t[i] == ' ') t[i] = '?';
    }
  }
  t += '_';
  for (size_t b = 0; b < g.ValoresFlecha.size(); ++b) {
    if (b) t += ' ';
    if (g.ValoresFlecha[b]) t += TextoValor(*g.ValoresFlecha[b]);
  }
  return t;
}

bool LeTextoResultados(std::string_view texto, GraficoEstudoPers& g) {
  for (auto& s : g.ValoresL) s.assign(kPosicoesEstudo, std::string());
  g.ValoresFlecha.assign(kPosicoesEstudo, std::nullopt);
  std::vector<std::string_view> itens;
  for (size_t de = 0;;) {
    const size_t q = texto.find('_', de);
    itens.push_back(texto.substr(de, q == std::string_view::npos ? std::string_view::npos : q - de));
    if (q == std::string_view::npos) break;
    de = q + 1;
  }
  if (itens.size() < 7) return false;
  auto percorre = [](std::string_view item, auto guarda) {
    size_t b = 0;
    for (size_t de = 0;; ++b) {
      const size_t q = item.find(' ', de);
      if (b < static_cast<size_t>(kPosicoesEstudo))
        guarda(b, item.substr(de, q == std::string_view::npos ? std::string_view::npos : q - de));
      if (q == std::string_view::npos) break;
      de = q + 1;
    }
  };
  for (size_t k = 0; k < 4; ++k)
    percorre(itens[2 + k], [&](size_t b, std::string_view v) { g.ValoresL[k][b] = std::string(v); });
  percorre(itens[6], [&](size_t b, std::string_view v) { g.ValoresFlecha[b] = LeValor(v); });
  return true;
}

uint64_t DigestEntradas(const GraficoEstudoPers& g, std::string_view estudo,
                        std::string_view grafico) {
  std::vector<uint64_t> barras;
  DigestsBarras(g, barras);
  return Combina(DigestParametros(g, estudo, grafico).digest, barras);
}

CacheResultadosEstudo::CacheResultadosEstudo(size_t maximoEntradas)
    : maximo_(std::max<size_t>(maximoEntradas, 1)) {}

void CacheResultadosEstudo::Restaura(const Entrada& e, GraficoEstudoPers& g) const {
  g.ValoresL = e.L;
  g.ValoresFlecha = e.flecha;
  g.ValoresGLOB = e.glob;
}

void CacheResultadosEstudo::Troca(Entrada& e, GraficoEstudoPers& g) {
  std::swap(g.ValoresL, e.L);
  std::swap(g.ValoresFlecha, e.flecha);
  std::swap(g.ValoresGLOB, e.glob);
}

void CacheResultadosEstudo::Guarda(Entrada& e, const GraficoEstudoPers& g) const {
  e.L = g.ValoresL;
  e.flecha = g.ValoresFlecha;
  e.glob = g.ValoresGLOB;
  e.barras = barras_;
  e.ultimaBarra = g.Cf;
}

CacheResultadosEstudo::Entrada& CacheResultadosEstudo::Nova(uint64_t digest) {
  if (!entradas_.count(digest) && entradas_.size() >= maximo_) {
    auto velha = std::min_element(entradas_.begin(), entradas_.end(),
                                  [](const auto& a, const auto& b) { return a.second.uso < b.second.uso; });
    entradas_.erase(velha);
  }
  Entrada& e = entradas_[digest];
  e.uso = ++relogio_;
  return e;
}

ResultadoReuso CacheResultadosEstudo::Obtem(GraficoEstudoPers& g, const RodadaEstudo& r,
                                            const Avaliador& avalia) {
  DigestsBarras(g, barras_);
  const int n = static_cast<int>(barras_.size()) - 1;
  const Parametros p = DigestParametros(g, r.estudo, r.grafico);
  const uint64_t parametros = p.digest;
  ResultadoReuso res;
  res.digest = Combina(parametros, barras_);

  auto continua = [&](Entrada& e, int inicio) {
    // The engine evaluates again from the start less the warm-up; those bars
    // start from nothing, as in a full evaluation (a line reads a script
    // value of its bar before it assigns it).
    const int primeira = static_cast<int>(ArredondaMeioPar(inicio - MaiorVariavel(g)));
    EsvaziaFaixa(g, primeira, kPosicoesEstudo);
    avalia(g, inicio);
    Guarda(e, g);
    e.parametros = parametros;
    res.modo = ModoReuso::Continuado;
    res.inicio = inicio;
  };

  bool feito = false;
  // The reload button leaves "RELOAD" as the pane's run-parameter text.
  const std::string chave = ChavePainel(r.janela, r.painel);
  const std::string guardado = r.config.Le(kAplicacao, kSecaoParamEstPers, chave);
  const bool completo = r.completo || guardado == kParamRecarregar;
  if (interrompidos_.count(res.digest)) {
    // These inputs ran out of time before: not run again (every repaint
    // would cost the whole deadline) until the pane asks for a full run.
    if (!completo) {
      EsvaziaFaixa(g, 0, kPosicoesEstudo);
      res.modo = ModoReuso::Restaurado;
      res.inicio = 0;
      res.interrompido = true;
      return res;
    }
    interrompidos_.erase(res.digest);
  }
  if (!completo) {
    if (auto it = entradas_.find(res.digest); it != entradas_.end()) {
      Entrada& e = it->second;
      e.uso = ++relogio_;
      if (g.Cf <= e.ultimaBarra) {
        Restaura(e, g);
        // A full evaluation up to this Cf leaves the bars after it empty.
        EsvaziaFaixa(g, g.Cf + 1, e.ultimaBarra);
        res.modo = ModoReuso::Restaurado;
        res.inicio = 0;
        feito = true;
      } else if (e.ultimaBarra >= 1 && p.continuavel) {
        // Same inputs, but the view now reaches bars never evaluated.
        Troca(e, g);
        continua(e, e.ultimaBarra + 1);
        feito = true;
      }
    } else if (p.continuavel) {
      // The same study, variables and chart over the same bars but the
      // newest: continue from the first bar that changed. When bars were
      // added, the old newest bar is evaluated again too: it was the live bar
      // when it was evaluated, and what a line reads of it (an add-on's
      // values, a day aggregate) may have been completed since.
      uint64_t melhor = 0;
      int melhorInicio = 0;
      for (const auto& [digest, e] : entradas_) {
        if (e.parametros != parametros) continue;
        const int ne = static_cast<int>(e.barras.size()) - 1;
        if (ne > n || ne < 1) continue;  // fewer bars now: another load
        int k = 1;
        while (k <= ne && e.barras[static_cast<size_t>(k)] == barras_[static_cast<size_t>(k)]) ++k;
        if (k > ne) k = ne < n ? ne : n + 1;
        if (n - k >= kMaximoBarrasContinuacao) continue;
        const int inicio = std::min(k, e.ultimaBarra + 1);
        if (inicio >= 2 && inicio > melhorInicio) {
          melhor = digest;
          melhorInicio = inicio;
        }
      }
      if (melhorInicio) {
        Entrada e = std::move(entradas_.at(melhor));
        entradas_.erase(melhor);
        Troca(e, g);
        Entrada& nova = Nova(res.digest);
        nova = std::move(e);
        nova.uso = relogio_;
        nova.zeros = 0;
        continua(nova, melhorInicio);
        feito = true;
      }
    }
  }
  if (!feito) {
    Entrada& e = Nova(res.digest);
    const int zeros = e.zeros;
    avalia(g, 1);
    Guarda(e, g);
    e.parametros = parametros;
    e.zeros = zeros;
    res.modo = ModoReuso::Completo;
    res.inicio = 1;
  }
  if (res.modo != ModoReuso::Restaurado && g.avaliacaoInterrompida) {
    // Values of a run cut short are no study's: none is kept or shown.
    entradas_.erase(res.digest);
    if (interrompidos_.size() >= kMaximoInterrompidos) interrompidos_.clear();
    interrompidos_.insert(res.digest);
    EsvaziaFaixa(g, 0, kPosicoesEstudo);
    res.interrompido = true;
  }
  GravaEstado(g, r, res.digest, res.modo, guardado);
  return res;
}

void CacheResultadosEstudo::GravaEstado(const GraficoEstudoPers& g, const RodadaEstudo& r,
                                        uint64_t digest, ModoReuso modo, const std::string& guardado) {
  const std::string chave = ChavePainel(r.janela, r.painel);
  if (modo == ModoReuso::Completo) {
    const std::string data = g.serie ? g.serie->Data(g.serie->n()) : std::string();
    r.config.Grava(kAplicacao, kSecaoCarimboEstPers, chave, data + "|" + std::to_string(g.Co) + "-" + std::to_string(g.Cf));
    if (g.serie) GravaArquivoEep(r.janela, r.painel, *g.serie);
  }
  const std::string parametros = TextoParametros(g.fVar, r.estudo, r.grafico);
  if (guardado != parametros) r.config.Grava(kAplicacao, kSecaoParamEstPers, chave, parametros);
  // The results text only when the pane's values changed: a repaint that
  // restores writes nothing.
  auto it = resultadosGravados_.find(chave);
  if (modo != ModoReuso::Restaurado || it == resultadosGravados_.end() || it->second != digest) {
    // Values of another digest than the ones written last make another
    // text: reading the stored one (tens of KB) to compare would be waste.
    const bool mudou = it != resultadosGravados_.end() && it->second != digest;
    const std::string texto = TextoResultados(g);
    if (mudou ? r.config.GravaSemComparar(kAplicacao, kSecaoResultadosEstPers, chave, texto)
              : r.config.Grava(kAplicacao, kSecaoResultadosEstPers, chave, texto))
      resultadosGravados_[chave] = digest;
    else
      resultadosGravados_.erase(chave);
  }
}

RespostaZeros CacheResultadosEstudo::ResultadosZerados(uint64_t digest) {
  auto it = entradas_.find(digest);
  if (it == entradas_.end()) return RespostaZeros::MostraSemMarca;
  const int vez = it->second.zeros++;
  if (vez == 0) return RespostaZeros::Recalcula;
  return vez == 1 ? RespostaZeros::MostraEMarca : RespostaZeros::MostraSemMarca;
}

void CacheResultadosEstudo::Limpa() {
  entradas_.clear();
  interrompidos_.clear();
  resultadosGravados_.clear();
}

void CacheResultadosEstudo::EsquecePainel(int janela, int painel) {
  resultadosGravados_.erase(ChavePainel(janela, painel));
}

std::string EstudoGuardado(int janela, int painel) {
  const std::string t = LeConfig(kAplicacao, kSecaoParamEstPers, ChavePainel(janela, painel));
  return t.empty() ? std::string() : LeTextoParametros(t).estudo;
}

void ApagaEstadoPainel(int janela, int painel) {
  const std::string chave = ChavePainel(janela, painel);
  for (const std::string_view secao :
       {kSecaoCarimboEstPers, kSecaoParamEstPers, kSecaoResultadosEstPers, kSecaoGlobEstPers})
    ApagaConfig(kAplicacao, secao, chave);
}

void ApagaEstadoEArquivoPainel(int janela, int painel) {
  ApagaEstadoPainel(janela, painel);
  ApagaArquivoEep(janela, painel);
}

}  // namespace qv
