#include "customstudy/runner/sinais_sem_tela.h"

#include "chart/pintura/pivos.h"
#include "customstudy/barras_das_linhas.h"
#include "customstudy/compila_formula.h"
#include "customstudy/runner/carrega_param_p2.h"
#include "customstudy/runner/especiais.h"
#include "customstudy/runner/generico.h"
#include "customstudy/runner/series_escala.h"
#include "platform/aplicacao.h"
#include "platform/caminhos.h"
#include "platform/relogio.h"
#include "studies/texto_estudo_painel.h"

#include <charconv>
#include <cmath>

namespace qv {

std::optional<EstudoPersSemTela> EstudoPersDoGrafico(const JanelaPintura& j, const std::string& estudo, int painel) {
  if (painel < 0 || painel > 3) return std::nullopt;
  EstudoPersSemTela e;
  e.Estudo = estudo.rfind(": ", 0) == 0 ? estudo.substr(2) : estudo;
  e.Index = painel;
  // Stop ATR and the Keltner channel are painted over the prices whatever
  // pane they were placed on: only the price pane's slot reads them.
  const EstudoEspecial especial = QualEstudoEspecial(e.Estudo);
  if (e.Estudo.empty() || (especial != EstudoEspecial::Nenhum && especial != EstudoEspecial::Z3aV && painel != 3))
    return std::nullopt;
  // As the runner prepares a run: the stored definition (rules, and the
  // line definitions it leaves for the pane), then the pane's own variables,
  // levels and zero line.
  ParametrosEstudoJanela p;
  p.iSVC = std::to_string(painel);
  PedidoGenerico pedido;
  pedido.Perguntas = 0;
  pedido.GIndex = 4;
  pedido.Reload3 = 0;
  pedido.NumJanela = j.grafico.valores.janela;
  // A special study runs without a stored definition (it may still give
  // it rules).
  if (Generico(e.Estudo, pedido, p, e.regras, nullptr, nullptr).fim != FimGenerico::Feito &&
      especial == EstudoEspecial::Nenhum)
    return std::nullopt;
  ParametrosEstudoJanela doPainel;
  CarregaParamP2(j.config.Le(kAplicacao, SecaoEstudoPainel(painel), ChaveEstudoPainel(j.grafico.valores.janela)),
                 painel, doPainel);
  if (painel < 3) {
    e.SVPainel = doPainel.SVPainel[static_cast<size_t>(painel)];
    e.SCPainel = doPainel.SCPainel[static_cast<size_t>(painel)];
  }
  e.LZEstudo = doPainel.LZEstudo;
  const ConfigPintura* config = &j.config;
  const LeituraConfig le = [config](std::string_view secao, std::string_view chave) {
    return config->Le(kAplicacao, secao, chave);
  };
  e.aparencia = LeAparenciaLinhas(le, e.Estudo, painel);
  for (int k = 1; k <= 4; ++k) {
    std::string& linha = e.linhas[static_cast<size_t>(k - 1)];
    linha = le(SecaoLinhaEstudo(e.Estudo, k), std::to_string(painel));
    // The add-on's data (its web look-up, its files per symbol and time)
    // come from outside the bars: a run cannot replay them.
    if (linha.find("Solvane[") != std::string::npos || linha.find("Integra_") != std::string::npos)
      return std::nullopt;
  }
  return e;
}

namespace {

class Escrita {
 public:
  void operator()(std::string_view v) {
    t += std::to_string(v.size());
    t += ':';
    t += v;
  }
  void operator()(long v) { (*this)(std::to_string(v)); }
  std::string t;
};

class Leitura {
 public:
  explicit Leitura(std::string_view t) : t_(t) {}
  bool operator()(std::string& v) {
    size_t n = 0, p = p_;
    while (p < t_.size() && t_[p] >= '0' && t_[p] <= '9' && n < t_.size()) n = n * 10 + static_cast<size_t>(t_[p++] - '0');
    if (p == p_ || p >= t_.size() || t_[p] != ':' || n > t_.size() - p - 1) return ok_ = false;
    v.assign(t_.substr(p + 1, n));
    p_ = p + 1 + n;
    return ok_;
  }
  template <class Inteiro>
  bool operator()(Inteiro& v) {
    std::string x;
    if (!(*this)(x)) return false;
    long r = 0;
    const auto [fim, ec] = std::from_chars(x.data(), x.data() + x.size(), r);
    if (ec != std::errc() || fim != x.data() + x.size()) return ok_ = false;
    v = static_cast<Inteiro>(r);
    return ok_;
  }
  bool Inteira() const { return ok_ && p_ == t_.size(); }

 private:
  std::string_view t_;
  size_t p_ = 0;
  bool ok_ = true;
};

// The fields in one order, for writing and reading alike.
template <class Campo, class Estudo>
void Campos(Campo& c, Estudo& e) {
  c(e.Estudo), c(e.Index), c(e.SVPainel), c(e.SCPainel), c(e.LZEstudo);
  for (auto& l : e.linhas) c(l);
  for (auto& r : e.regras.clausulas) c(r.cboLinhas), c(r.cboOperador), c(r.cboLinhasSCV), c(r.textoNum);
  c(e.regras.C12), c(e.regras.V12), c(e.regras.I12);
}

}  // namespace

std::string TextoEstudoPersSemTela(const EstudoPersSemTela& e) {
  Escrita w;
  Campos(w, e);
  for (const ClausulaRegra& r : e.regras.clausulas) w(static_cast<long>(r.txtNum)), w(r.presente ? 1L : 0L);
  // A line without a colour is written as "": it is not the crossing mode's
  // reference line.
  for (const AparenciaLinha& a : e.aparencia)
    w(a.cor ? std::to_string(*a.cor) : std::string()), w(static_cast<long>(a.estilo)), w(static_cast<long>(a.espessura));
  return w.t;
}

std::optional<EstudoPersSemTela> LeEstudoPersSemTela(std::string_view texto) {
  Leitura r(texto);
  EstudoPersSemTela e;
  Campos(r, e);
  for (ClausulaRegra& c : e.regras.clausulas) {
    int presente = 0;
    r(c.txtNum), r(presente);
    c.presente = presente != 0;
  }
  for (AparenciaLinha& a : e.aparencia) {
    std::string cor;
    r(cor), r(a.estilo), r(a.espessura);
    if (!cor.empty()) {
      Cor v = 0;
      const auto [fim, ec] = std::from_chars(cor.data(), cor.data() + cor.size(), v);
      if (ec != std::errc() || fim != cor.data() + cor.size()) return std::nullopt;
      a.cor = v;
    }
  }
  if (!r.Inteira() || e.Index < 0 || e.Index > 3 || e.Estudo.empty()) return std::nullopt;
  return e;
}

bool SemFlecha(const EstudoPersSemTela& e) {
  for (const std::string& l : e.linhas)
    if (l.find("Flecha") != std::string::npos) return false;
  return true;
}

namespace {

// What one thread evaluates studies with: its own script module and day
// tables, kept from job to job so that their memory is had once.
struct MotorDaLinha {
  RelogioSistema relogio;
  MotorFormulas motor{relogio};
  AgregadosDia dias;
  GraficoEstudoPers g;
  MediasGuardadas medias;
  // g's texts are all empty: the last run's were emptied after it.
  bool textosVazios = false;
  // g's script values are all 0: the last run zeroed them, and no formula
  // of its study names one (only a formula's "GLOBn =" writes them).
  bool globZerados = false;
  // g's arrow values are all empty: no formula of the last run's study
  // gives one (only "Flecha =" does, and nothing from outside the bars
  // reached its texts).
  bool flechasVazias = false;
  // The run's lines, rules and levels: their arrays keep their room.
  ExecucaoEstudoPers x;
  // x's lines that had no formula, and its arrow series, hold every
  // position empty, as the last run left them; the arrow series but at bar
  // flechaFechada (-1 none), which the rules' tail made 0. The next run
  // then has them so without writing them whole again.
  std::array<bool, 4> linhaVazia{};
  bool flechaVazia = false;
  int flechaFechada = -1;
};

MotorDaLinha& MotorDestaThread() {
  thread_local MotorDaLinha m;
  return m;
}

// The study's lines by the formula engine over the bars; false when the
// evaluation was cut short (no values).
bool AvaliaLinhas(const EstudoPersSemTela& e, const SerieBarras& serie, const std::array<double, 4>& fVar,
                  ExecucaoEstudoPers& x);

}  // namespace

void SinaisEstudoPersSemTela(const EstudoPersSemTela& e, const SerieBarras& serie, const std::array<double, 4>& fVar,
                             SinalizadorEstudo& sinais) {
  const int n = serie.n();
  if (n < 1 || e.Index < 0 || e.Index > 3) return;
  ExecucaoEstudoPers& x = MotorDestaThread().x;
  const EstudoEspecial especial = QualEstudoEspecial(e.Estudo);
  if (especial != EstudoEspecial::Nenhum) {
    // Its lines come from its own kernel, as the painter's special frame
    // makes them, and it paints without waiting. Stop ATR's variables are
    // the chart's copies, which hold them already out of their tenths.
    std::vector<double> maximas(static_cast<size_t>(n) + 1), minimas(maximas.size()), fechamentos(maximas.size());
    for (int i = 1; i <= n; ++i) {
      maximas[static_cast<size_t>(i)] = serie.Max(i);
      minimas[static_cast<size_t>(i)] = serie.Min(i);
      fechamentos[static_cast<size_t>(i)] = serie.Fech(i);
    }
    MotorDaLinha& m = MotorDestaThread();
    m.linhaVazia.fill(false);
    m.flechaVazia = false;
    for (SerieEstudo& l : x.L) l.Redimensiona(kPosicoesEstudo);
    x.Flecha.Redimensiona(kPosicoesEstudo);
    const BarrasEspecial barras{maximas, minimas, fechamentos};
    switch (especial) {
      case EstudoEspecial::Z3aV: CalculaZ3aV(barras, fVar, x.L); break;
      case EstudoEspecial::StopATR: CalculaStopATR(barras, fVar, x.L); break;
      case EstudoEspecial::KeltnerBeta: CalculaKeltnerBeta(barras, fVar, x.L); break;
      case EstudoEspecial::Nenhum: break;
    }
  } else if (!AvaliaLinhas(e, serie, fVar, x)) {
    return;
  }
  x.Estudo = e.Estudo;
  x.Index = e.Index;
  x.fVar = fVar;
  x.aparencia = e.aparencia;
  x.regras = e.regras;
  x.SVPainel = e.SVPainel;
  x.SCPainel = e.SCPainel;
  x.LZEstudo = e.LZEstudo;
  x.PrimeiraBarra = PrimeirasBarrasDasLinhas(e.linhas, fVar);
  x.Strat = true;
  x.Co = 0;
  x.Cf = n;
  x.n = n;
  // An auxiliary pane whose lines hold nothing waits instead of painting.
  if (e.Index < 3 && especial == EstudoEspecial::Nenhum) {
    if (PainelSemValores(x, x.Co, x.Cf)) return;
  }
  FechaFlecha(x.Flecha, n);
  MotorDestaThread().flechaFechada = n;
  EstadoCruzamento cruzamento;
  PassoSinais(x, PrimeiraBarraRegras(x), n, cruzamento, sinais, PreparaRegras(x));
}

namespace {

bool AvaliaLinhas(const EstudoPersSemTela& e, const SerieBarras& serie, const std::array<double, 4>& fVar,
                  ExecucaoEstudoPers& x) {
  const int n = serie.n();
  MotorDaLinha& m = MotorDestaThread();
  GraficoEstudoPers& g = m.g;
  // The day tables are rebuilt for every series.
  std::string ultDataPivot = "0";
  g.serie = &serie;
  g.dias = &m.dias;
  g.ultDataPivot = &ultDataPivot;
  g.Co = 0;
  g.Cf = n;
  g.fVar = fVar;
  g.iSVC = std::to_string(e.Index);
  // Only an add-on name reads the folder, and finding it asks the system.
  bool integra = false;
  for (const std::string& l : e.linhas) integra = integra || l.find("Integra") != std::string::npos;
  if (integra) g.pastaIntegra = PastaPrograma() + "/Integra";
  else g.pastaIntegra.clear();
  g.motor = &m.motor;
  m.motor.PulaScript = false;
  // The rules read the lines' numbers only.
  g.soNumeros = true;
  // The kept means hold while the closes do: compared once for the series'
  // contents as they stand, not once a run (an optimisation's every set).
  m.medias.Confere(serie.Selo(), serie.Fechs());
  g.medias = &m.medias;
  const EstudoPersSemTela* estudo = &e;
  g.LeConfig = [estudo](std::string_view secao, std::string_view chave) {
    for (int k = 1; k <= 4; ++k)
      if (secao == SecaoLinhaEstudo(estudo->Estudo, k) && chave == std::to_string(estudo->Index))
        return estudo->linhas[static_cast<size_t>(k - 1)];
    return std::string();
  };
  // The whole history, as the strategy mode evaluates it.
  g.textosVazios = m.textosVazios;
  g.globZerados = m.globZerados;
  m.textosVazios = false;
  m.globZerados = true;
  for (const std::string& l : e.linhas) m.globZerados = m.globZerados && l.find("GLOB") == std::string::npos;
  g.flechasVazias = m.flechasVazias;
  m.flechasVazias = SemFlecha(e);
  for (const std::string& l : e.linhas)
    m.flechasVazias = m.flechasVazias && l.find("Solvane[") == std::string::npos && !integra;
  CompilaFormula(g, e.Estudo, 1, CaminhoAvaliacao::Compilado, nullptr);
  if (g.avaliacaoInterrompida) return false;
  // A line with no definition has no texts unless a preparation over the
  // line before wrote them, which only a formula reading a line asks for.
  bool leLinhas = false;
  for (const std::string& l : e.linhas)
    for (std::string_view nome : {"L1_", "L2_", "L3_", "L4_"}) leLinhas = leLinhas || l.find(nome) != std::string::npos;
  for (size_t k = 0; k < 4; ++k) {
    if (e.linhas[k].empty() && !leLinhas) {
      if (!m.linhaVazia[k] || x.L[k].Tamanho() != static_cast<int>(g.ValoresL[k].size()))
        x.L[k].Redimensiona(static_cast<int>(g.ValoresL[k].size()));
      m.linhaVazia[k] = true;
      continue;
    }
    m.linhaVazia[k] = false;
    // The texts emptied for the next run: a bar whose number was taken
    // without its text has none.
    TomaTextos(g.ValoresL[k], g.NumerosL[k], x.L[k]);
  }
  m.textosVazios = true;
  // The run emptied the arrow values, and none was given.
  if (SemFlecha(e)) {
    const int tamanho = static_cast<int>(g.ValoresFlecha.size());
    if (m.flechaVazia && x.Flecha.Tamanho() == tamanho) {
      if (m.flechaFechada >= 0 && m.flechaFechada < tamanho) {
        x.Flecha.v[static_cast<size_t>(m.flechaFechada)] = 0;
        x.Flecha.e[static_cast<size_t>(m.flechaFechada)] = EstadoValor::Vazio;
      }
    } else {
      x.Flecha.Redimensiona(tamanho);
    }
    m.flechaVazia = true;
  } else {
    LeFlechas(g.ValoresFlecha, x.Flecha);
    m.flechaVazia = false;
  }
  m.flechaFechada = -1;
  return true;
}

}  // namespace

}  // namespace qv
