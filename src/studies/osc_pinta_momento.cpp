// The momentum and Elder force index panes: unbounded oscillators scaled to
// their visible values with a margin, the zero line always inside the pane,
// four scale labels and the newest visible value in the title band.
#include "indicadores/valores_estudo.h"
#include "platform/numeros.h"
#include "indicadores/osc_forca_elder.h"
#include "indicadores/osc_momento.h"
#include "studies/osc_pintores.h"
#include "studies/osc_rotulos.h"
#include "studies/osciladores_quadro.h"
#include "studies/osciladores_valores.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qv {

namespace {

// The range of the visible values (the first sets both ends), widened by 3.5 %
// of its height at each end; a positive bottom becomes minus the margin so
// that the zero line is always inside the pane.
void FaixaComZero(QuadroOscilador& q, std::span<const double> serie) {
  FaixaOsc f = FaixaVisivel(q, serie);
  const double m = f.Margem(0.07, true);
  if (f.min > 0) f.min = ArredondaDuasCasas(-m);
  q.DefineFaixa(f.max, f.min);
}

// Line, red zero line over it, labels and the newest visible value after
// the title ("TITLE (p) | :  value").
void DesenhaComZero(QuadroOscilador& q, std::span<const double> serie, const std::string& titulo) {
  q.Linha(serie, q.CorPrincipal(), EstiloLinha::Solido);
  q.LinhaHorizontal(0, kCorVermelho, EstiloLinha::Solido);
  q.EscalaDireita();
  const std::string medida = titulo.substr(0, titulo.size() - 1) + ") | ";
  q.EscreveNoTitulo(medida, q.Tinta(), ":  " + TextoOsc(ValorNaBarra(serie, q.Cf()), 2));
}

}  // namespace

void PintaMomento(ContextoPintura& c, double W, std::string_view tag, int k) {
  QuadroOscilador q(c, W, k);
  if (!q.Valido()) return;
  // Momentum takes its period as it stands, fraction and all.
  const double periodo = q.Variaveis(1)[0];
  const std::string titulo = "MOMENTO (" + TextoNumero(periodo) + ")";
  q.Inicia(titulo, tag);

  const std::span<const double> fech = c.serie.Fechs();
  std::vector<double> m(fech.size(), kSemValor);
  CalculaMomento(fech, periodo, q.Co(), q.Cf(), m);
  FaixaComZero(q, m);
  DesenhaComZero(q, m, titulo);
  q.Planilha(titulo, TextoPlanilha(MomentoDe(fech, periodo, q.N()), -1));
}

void PintaForcaElder(ContextoPintura& c, double W, std::string_view tag, int k) {
  QuadroOscilador q(c, W, k);
  if (!q.Valido()) return;
  const int periodo = VariavelInteira(q.Variaveis(1)[0]);
  const std::string titulo = "ÍNDICE DE FORÇA - ELDER (" + std::to_string(periodo) + ")";
  q.Inicia(titulo, tag);

  const std::span<const double> fech = c.serie.Fechs();
  std::vector<double> f(fech.size(), kSemValor);
  CalculaForcaElder(fech, c.serie.Vols(), periodo, q.Co(), f);
  const int n = q.N();
  // The spreadsheet gets the newest bar in the pane's units, divided by its
  // own close, whether or not the view shows it.
  const double ultima = ForcaNaEscalaDoPreco(ValorNaBarra(f, n), n >= 1 ? fech[static_cast<size_t>(n)] : 0);
  const int cf = std::min(q.Cf(), n);
  if (cf >= 1) ForcaNaEscalaDoPreco(f, q.Co(), cf, fech[static_cast<size_t>(cf)]);
  FaixaComZero(q, f);
  DesenhaComZero(q, f, titulo);
  q.Planilha(titulo, TextoPlanilha(ultima, -1));
}

}  // namespace qv
