// The pointer over the auxiliary panes: the crosshair through every pane
// with the study's value and the bar readout, the close of that bar marked
// on the price pane, and the drawing tools' presses and rubber bands on the
// pane the pointer is over. Objects are written to the store one by one,
// with the price pane's.
#include "chart/pintura/textos_pintura.h"
#include "chart/carga/titulo_grafico.h"
#include "drawing/cores_ponteiro.h"
#include "drawing/lista_objetos.h"
#include "drawing/ponteiro_preco.h"
#include "platform/numeros.h"
#include "platform/textos.h"

#include <array>
#include <cmath>
#include <optional>

namespace qv {

namespace {

// Where a pane's tools draw and its crosshair shows (bounds exclusive, 99.9
// as the single-precision constant).
bool NoPainel(double x, double y) { return x > 0 && static_cast<float>(x) < 99.9f && y > 0 && y < 100; }

// The value at height y of a pane showing `base` at y 0 and `topo` at y 100;
// a pane with no range yet shows 0 to 100.
double ValorNoPainel(double topo, double base, double y) {
  if (topo == 0 && base == 0) topo = 100;
  return base + (topo - base) * y / 100;
}

// The heights of the five Fibonacci levels between y0 and y, and how each
// is drawn (0 and 100 % in the chart's ink, width 2).
void NiveisFibo(std::array<LinhaSobreposta, 5>& l, double x0, double y0, double x, double y, long tinta) {
  const double fr[5] = {0, 0.382, 0.5, 0.618, 1};
  const long cores[5] = {tinta, kAzulGuia, kVermelhoGuia, kAzulGuia, tinta};
  for (size_t i = 0; i < 5; ++i) {
    const double yi = y0 + (y - y0) * fr[i];
    l[i] = {true, x0, yi, x, yi, cores[i], i == 0 || i == 4 ? 2 : 1};
  }
}

}  // namespace

bool PonteiroPreco::PainelPercentual(int k) const {
  // The stochastics and the RSI draw straight onto 0 to 100; their item's
  // tag names the pane they are shown in (a tag that is no number: pane 0).
  const auto& osc = V().osciladores;
  for (size_t i = 0; i < 3 && i < osc.size(); ++i) {
    if (!osc[i].marcado) continue;
    const std::optional<double> t = LeNumero(osc[i].tag);
    if ((t ? static_cast<int>(std::nearbyint(*t)) : 0) == k) return true;
  }
  return false;
}

RegistroObjeto PonteiroPreco::NovoPainel(int k, TipoObjeto tipo) {
  const VistaDosPaineis j = V();
  RegistroObjeto r;
  r.tipo = tipo;
  r.marcaLog = j.visao.escalaLog ? '1' : '0';
  r.painel = static_cast<char>('1' + k);
  r.rotulo = MaiusculasAscii(CodigoPeriodo(j.valores.periodo, j.valores.intervalo));
  return r;
}

PontoObjeto PonteiroPreco::PontoPainel(int k, double x, double y) {
  const PainelPreco p = Painel();
  const EscalaPainelOsc& e = V().escalaP2[static_cast<size_t>(k)];
  PontoObjeto o;
  o.posBarra = PosicaoBarra(p, x);
  o.data = DataDaBarra(p, BarraDasFerramentas(p, x));
  o.preco = ValorNoPainel(e.MaxP2, e.MinP2, y);
  return o;
}

// ---------------------------------------------------------------------------
// Move

void PonteiroPreco::MovePainel(int k, double x, double y, double maximo, double minimo) {
  const VistaDosPaineis j = V();
  // The price pane's guides and the other panes' bands give way; a
  // parallel that followed the pointer is dropped.
  s_.EscondeCursor();
  s_.Line1.visivel = false;
  for (auto& l : s_.lineF) l.visivel = false;
  for (int m = 0; m < 3; ++m)
    if (m != k) s_.EscondeGuiasPainel(m);
  f_.Paralela = false;
  s_.cursorTexto = false;
  const bool dentro = NoPainel(x, y);
  s_.painelTexto = f_.texto && dentro ? k : -1;
  if (!f_.texto && j.cursor && dentro) {
    janela_.FocoP();  // the chart's keys work while the crosshair is over a pane
    s_.painel = k;
    s_.xPainel = x;
    s_.yPainel = y;
    s_.lineV = {true, x, 0, x, 110, kRgbVermelhoCursor, 1};
    CaixaSobreposta& v = s_.txtDadoV;
    v.visivel = true;
    v.texto = FormataNumero(PainelPercentual(k) ? y : ValorNoPainel(maximo, minimo, y), 2, true);
    v.x = 100.1;
    v.y = y + 3;
    const PainelPreco p = Painel();
    const int jb = BarraDaLeitura(p, x);
    if (jb >= 1 && jb <= j.serie.n()) {
      const TextosDaBarra& t = TextosDe(j, jb);
      s_.txtData.texto = t.caixaData;
      s_.txtData.visivel = true;
      s_.txtData.y = j.visao.indiceVolume == 3 ? 9 : -1;
      s_.txtData.x = x;
      if (t.cabecalho) txtDados = *t.cabecalho;
      Variacao(jb);
      // The bar's close marked on the price pane, where the pane draws it.
      if (j.visao.Maximo != j.visao.Minimo) {
        const double fech = j.serie.Fech(jb);
        const double yc = YDoPreco(p, fech, '0');
        s_.txtValor.texto = FormataNumero(fech, 2, true);
        s_.txtValor.largura = 5.4;
        s_.txtValor.x = 100.1;
        s_.txtValor.y = yc + 1.5;
        s_.txtValor.visivel = true;
        s_.lineH = {true, 0, yc, 100, yc, kRgbVermelhoCursor, 1};
      }
    }
  }
  BandasPainel(k, x, y);
}

// The band of a trend line or Fibonacci retracement begun on this pane
// follows the pointer inside the pane.
void PonteiroPreco::BandasPainel(int k, double x, double y) {
  if (!f_.Reta || painelReta_ != k || !NoPainel(x, y)) return;
  const auto i = static_cast<size_t>(k);
  if (f_.linhaTendencia) {
    LinhaSobreposta& l = s_.Line1b[i];
    l.visivel = true;
    l.x2 = x;
    l.y2 = y;
    return;
  }
  if (f_.tracarFibo) {
    auto& l = s_.lineFb[i];
    NiveisFibo(l, l[0].x1, l[0].y1, x, y, CorDaPintura(V().tinta));
  }
}

// ---------------------------------------------------------------------------
// Press

void PonteiroPreco::MouseDownPainel(int k, int botao, double x, double y) {
  if (k < 0 || k > 2 || botao == 2) return;  // the right button opens the pane's Draw menu
  if (!NoPainel(x, y) || !f_.Reto.empty()) {
    janela_.MarcarRetas();
    return;
  }
  const auto i = static_cast<size_t>(k);
  const long tinta = CorDaPintura(V().tinta);
  // A drawing begun elsewhere starts afresh on this pane.
  const bool primeiro = !f_.Reta || painelReta_ != k;
  switch (FerramentaArmada(f_)) {
    case Ferramenta::Texto:
      f_.texto = false;  // the tool disarms itself whatever the window answers
      s_.painelTexto = -1;
      janela_.PedeTextoPainel(k, x, y);
      break;
    case Ferramenta::Reta:
      if (primeiro) {
        f_.Reta = true;
        painelReta_ = k;
        s_.EscondeGuias();
        s_.Line1b[i] = {false, x, y, x, y, tinta, 1};
      } else {
        SegundaRetaPainel(k, x, y);
      }
      break;
    case Ferramenta::Horizontal:
      // Horizontal lines belong on the price pane: nothing is stored and
      // the tool stays armed.
      janela_.Adverte(kAvisoHorizontalPainel);
      return;
    case Ferramenta::Fibo:
      if (primeiro) {
        f_.Reta = true;
        painelReta_ = k;
        s_.EscondeGuias();
        for (auto& l : s_.lineFb[i]) l = {false, x, y, x, y, tinta, 1};
      } else {
        SegundoFiboPainel(k, x, y);
      }
      break;
    case Ferramenta::Nenhuma:
      break;
  }
  janela_.MarcarRetas();
}

void PonteiroPreco::SegundaRetaPainel(int k, double x, double y) {
  const auto i = static_cast<size_t>(k);
  f_.Reta = false;
  painelReta_ = -1;
  RegistroObjeto r = NovoPainel(k, TipoObjeto::Reta);
  r.a = PontoPainel(k, s_.Line1b[i].x1, s_.Line1b[i].y1);
  r.b = PontoPainel(k, x, y);
  r.espessura = 1;
  r.cor = static_cast<long>(V().tinta);  // the record's colours are 0x00BBGGRR, as the paint's
  s_.Line1b[i].visivel = false;
  if (!r.a.data.empty() && !r.b.data.empty()) {
    AlteraObjetos([&](ListasObjetos& l) {
      f_.IndReta = AcrescentaObjeto(l, ListaObjeto::Retas, EscreveRegistro(r));
    });
  }
  janela_.MaxMin();
}

void PonteiroPreco::SegundoFiboPainel(int k, double x, double y) {
  const auto i = static_cast<size_t>(k);
  f_.Reta = false;
  painelReta_ = -1;
  f_.tracarFibo = f_.espelhoCima = f_.espelhoBaixo = false;
  RegistroObjeto r = NovoPainel(k, TipoObjeto::Fibo);
  r.a = PontoPainel(k, s_.lineFb[i][0].x1, s_.lineFb[i][0].y1);
  r.b = PontoPainel(k, x, y);
  s_.EscondeGuiasPainel(k);
  if (!r.a.data.empty() && !r.b.data.empty()) {
    // The list the pane's painter reads its retracements from.
    AlteraObjetos([&](ListasObjetos& l) {
      f_.IndFibo = AcrescentaObjeto(l, ListaObjeto::Fibo, EscreveRegistro(r));
    });
  }
  janela_.MaxMin();
}

void PonteiroPreco::InsereTextoPainel(int k, double x, double y, const TextoInserido& t) {
  const std::string texto = FimDoTexto(t);
  if (texto.empty() || k < 0 || k > 2) return;
  RegistroObjeto r = NovoPainel(k, TipoObjeto::Texto);
  r.a = PontoPainel(k, x, y);
  GuardaTexto(std::move(r), t, texto);
}

}  // namespace qv
