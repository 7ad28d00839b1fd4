// The pivot steps of the bar loop: the day aggregates and per-paint source
// when the loop starts, the levels and their dotted lines for each bar.
#include "chart/escala/escala_preco.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estudos_volume.h"
#include "common/codigos_equipe.h"
#include "chart/pintura/pivos.h"
#include "platform/relogio.h"

namespace qv {

namespace {

constexpr Cor kCorResistencia = 0xC0C000;
constexpr Cor kCorSuporte = 0xFF00FF;

// Gives 0 for a value outside the enumerators. Neither 'M' nor 0 has a case in NiveisDaBarra, so a
// monthly chart gets no levels.
char LetraPeriodo(Periodo p) {
  switch (p) {
    case Periodo::Diario: return 'D';
    case Periodo::Semanal: return 'S';
    case Periodo::Mensal: return 'M';
    case Periodo::Intraday: return 'I';
  }
  return 0;
}

int32_t HojeAMDNumero(const Relogio& relogio) {
  const DataHora agora = relogio.Agora();
  return agora.ano * 10000 + agora.mes * 100 + agora.dia;
}

// The levels of bar i, or none when it has no levels.
std::optional<NiveisPivo> NiveisDaBarra(ContextoPintura& c, const EstadoEstudosVolume& e, int i) {
  FontePivo fonte;
  switch (e.periodo) {
    case 'I':
      // A primeiraIntraday of 0 means that no bar qualifies; without the first test every bar
      // would pass the second.
      if (e.primeiraIntraday <= 0 || i < e.primeiraIntraday) return std::nullopt;
      fonte = FontePivoDiaAnterior(e.dias, i);
      break;
    case 'D':
    case 'S':
      fonte = e.fonte;
      break;
    default:
      return std::nullopt;
  }
  if (!fonte.ok) return std::nullopt;
  NiveisPivo v = CalculaNiveisPivo(fonte.fech, fonte.max, fonte.min);
  ArredondaNiveisFuturo(v, c.j.grafico.tagTicker, c.j.grafico.valores.titulo);
  return v;
}

void ConverteNiveis(NiveisPivo& v, double (*f)(double, int32_t), int32_t tag) {
  for (double* x : {&v.PivotR3, &v.PivotR2, &v.PivotR1, &v.Pivot, &v.PivotS1, &v.PivotS2, &v.PivotS3})
    *x = f(*x, tag);
}

// Works on the caller's levels in place: on a log chart they go to the log scale for the drawing
// and come back through ExpEscala, because the caller publishes them afterwards. The two
// conversions must stay paired; a daily or weekly bar that draws nothing skips both.
void LinhasPivo(ContextoPintura& c, NiveisPivo& v, const EstadoEstudosVolume& e, int i,
                const std::function<void()>& antesDeDesenhar) {
  Canvas& P = c.P;
  const bool log = c.escalaLog;
  const int32_t tag = static_cast<int32_t>(c.chkLogTag);
  const bool intraday = e.periodo == 'I';
  if (intraday && log) ConverteNiveis(v, LogEscala, tag);
  // Daily and weekly charts draw only over the bars after the source week
  // or month: the newest one.
  if (intraday || e.fonte.fim < c.serie.Dia(i)) {
    if (!intraday && log) ConverteNiveis(v, LogEscala, tag);
    if (antesDeDesenhar) antesDeDesenhar();
    P.DefineEstiloTraco(EstiloLinha::Pontilhado);
    const double x0 = (i - c.visao.Co - c.d) * c.W;
    const auto segmento = [&](double nivel) {
      const double y = c.Y(nivel);
      // A level is a horizontal line, so its one y decides for the whole segment; exactly 10 or
      // 110 is already out.
      if (y > 10 && y < 110) P.Linha(x0, y, x0 + c.W, y);
    };
    // The pivot line takes the pen colour in force at this point, so it has to come before the two
    // colour changes.
    segmento(v.Pivot);
    P.DefineCorCaneta(kCorResistencia);
    segmento(v.PivotR1);
    segmento(v.PivotR2);
    segmento(v.PivotR3);
    P.DefineCorCaneta(kCorSuporte);
    segmento(v.PivotS1);
    segmento(v.PivotS2);
    segmento(v.PivotS3);
    P.DefineEstiloTraco(EstiloLinha::Solido);
    if (log) ConverteNiveis(v, ExpEscala, tag);
  }
  P.DefineCorCaneta(c.zqBlack());
}

}  // namespace

std::array<double, 7> NiveisParaResultado(const NiveisPivo& v) {
  return {v.Pivot, v.PivotR1, v.PivotR2, v.PivotR3, v.PivotS1, v.PivotS2, v.PivotS3};
}

void CarregaPivot(ContextoPintura& c) {
  EstadoEstudosVolume* e = c.j.estudosVolume;
  if (!e) return;
  e->dias.Carrega(c.serie, c.j.grafico.pivotData);
  e->periodo = LetraPeriodo(c.j.grafico.valores.periodo);
  // Cleared at each paint, so a source found under one period does not outlive a switch to
  // another.
  e->primeiraIntraday = 0;
  e->fonte = {};
  if (e->periodo == 'I') {
    // An interval of "15" gives 420 / 15 = 28 bars a day, so on a long enough series the search
    // covers the last 5 x 28 = 140 bars.
    e->primeiraIntraday = PrimeiraBarraPivoIntraday(c.serie, BarrasPorDia(c.j.grafico.valores.intervalo, c.n()));
  } else if (e->periodo == 'D') {
    e->fonte = FontePivoSemanal(c.serie);
  } else if (e->periodo == 'S') {
    e->fonte = FontePivoMensal(c.serie);
  }
  // The level records are written for the first staff account only.
  const std::vector<std::string> equipe = CodigosEquipe(c.j.config);
  // empty() is tested first because front() of an empty vector is undefined.
  e->gravaNiveis = !equipe.empty() && c.sessao.Log_Codigo == equipe.front();
}

void DesenhaNiveisPivot(ContextoPintura& c, int i, const std::function<void()>& antesDeDesenhar) {
  auto& publicos = c.j.resultados.niveisPivot;
  // Zeroed ahead of the early returns, so a bar without levels publishes zeros and not the levels
  // of the bar before.
  publicos.fill(0);
  EstadoEstudosVolume* e = c.j.estudosVolume;
  if (!e || i < 1 || i > c.n()) return;
  auto niveis = NiveisDaBarra(c, *e, i);
  if (!niveis) return;
  if (e->gravaNiveis) {
    const ConfigPintura& config = c.j.config;
    // Recorded before LinhasPivo, whose trip to the log scale and back can change the last bits of
    // the levels.
    e->registro.Grava(*niveis, c.j.grafico.tagTicker, c.j.grafico.valores.janela, HojeAMDNumero(c.relogio),
                      [&](std::string_view secao, std::string_view chave, std::string_view valor) {
                        return config.Grava("DeZoz", secao, chave, valor);
                      });
  }
  LinhasPivo(c, *niveis, *e, i, antesDeDesenhar);
  publicos = NiveisParaResultado(*niveis);
}

void ZeraNiveisPivot(ContextoPintura& c) { c.j.resultados.niveisPivot.fill(0); }

}  // namespace qv
