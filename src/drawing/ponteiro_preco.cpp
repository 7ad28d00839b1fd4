/*
 * Turns presses, moves and releases on the price pane into stored drawing records and overlay
 * guides. A two-point drawing spans several events: the first press sets f_.Reta and leaves its
 * anchor in s_.Line1 or s_.lineF, moves stretch that guide, and the second press reads the anchor
 * back to build the record. A handle drag runs from a grabbing release, which puts the tag in
 * f_.Reto, through previews in Arrasta, to a dropping release in Solta. So the overlay s_ is
 * working state as well as display: hiding a guide between presses must leave its coordinates
 * intact. Edits pass through AlteraObjetos, and the chart is rescaled afterwards with MaxMin.
 */
#include "drawing/ponteiro_preco.h"

#include "chart/escala/escala_preco.h"
#include "chart/pintura/textos_pintura.h"
#include "common/conversoes.h"
#include "drawing/cores_ponteiro.h"
#include "drawing/alcas_objetos.h"
#include "drawing/lista_objetos.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace qv {

namespace {

// The price area: where the tools draw, the drag moves and the measuring
// line follows (bounds exclusive, 99.9 as the single-precision constant).
bool NaAreaDePreco(double x, double y) {
  return y > 10 && y < 110 && x > 0 && static_cast<float>(x) < 99.9f;
}
// The crosshair's area: the price area with the volume band below it.
bool NaAreaDoCursor(double x, double y) {
  return y > 0 && y < 110 && x > 0 && static_cast<float>(x) < 99.9f;
}

long CorDe(uint32_t bgr) { return CorDaPintura(bgr); }

// The interval as a positive count: "15" gives 15, while "0", a negative number or text that is no
// integer gives 1.
int Intervalo(const ValoresGrafico& v) {
  std::optional<long long> i = LeInteiro(v.intervalo);
  return i && *i > 0 ? static_cast<int>(*i) : 1;
}

}  // namespace

PonteiroPreco::PonteiroPreco(JanelaDoPonteiro& janela, FerramentaAtiva& ferramentas)
    : janela_(janela), f_(ferramentas) {}

PainelPreco PonteiroPreco::Painel() {
  const VistaDosPaineis v = V();
  return PainelPreco{v.serie, v.visao, EscalaDaVisao(v.visao, v.visao.escalaLog, v.valores.chkLogTag),
                     v.valores.periodo, Intervalo(v.valores)};
}

// The order matters: an empty line list is first filled from the store, `base` keeps the lists as
// they stood before the edit, and only then does `altera` run. Taking `base` later would make it
// equal to the edited lists, and Salva could no longer tell what changed. With no symbol the edit
// stays in the window's lists and nothing is written.
void PonteiroPreco::AlteraObjetos(const std::function<void(ListasObjetos&)>& altera) {
  const std::string& simbolo = V().simbolo;
  ListasObjetos& objetos = janela_.Objetos();
  ListasObjetos base = objetos;
  if (objetos.retas.empty()) objetos = ArmazemObjetos::Le(simbolo);
  if (base.retas.empty()) base = objetos;
  altera(objetos);
  if (!simbolo.empty()) ArmazemObjetos::Salva(simbolo, objetos, base);
}

// New records carry marcaLog '0', which Arrasta and Solta read as "prices are plain values"; a
// record with '1' holds log-scale values instead.
RegistroObjeto PonteiroPreco::Novo(TipoObjeto tipo) {
  RegistroObjeto r;
  r.tipo = tipo;
  r.marcaLog = '0';
  r.painel = '0';
  r.rotulo = SiglaPeriodo(TextoPeriodo(V().valores.periodo));
  return r;
}

// Converts a pane position to a bar and a price under the current view. The magnet changes the
// price alone, never the bar. The date can come back empty, so callers that store the point test
// it first.
PontoObjeto PonteiroPreco::Ponto(double x, double y, bool magnetico) {
  const PainelPreco p = Painel();
  PontoObjeto o;
  o.posBarra = PosicaoBarra(p, x);
  o.data = DataDaBarra(p, BarraDasFerramentas(p, x));
  double preco = PrecoNaAltura(p, y);
  if (magnetico) preco = PrecoMagnetico(p, x, preco);
  o.preco = preco;
  return o;
}

// The reach is a box, edges included, and the first match in f_.alcas wins where handles overlap.
// With the default 0.6 by 1.2, a handle at (50, 40) is hit from (50.5, 41) but not from (50.7,
// 40).
int PonteiroPreco::AlcaEm(double x, double y) const {
  for (size_t i = 0; i < f_.alcas.size(); ++i) {
    const Alca& a = f_.alcas[i];
    if (std::abs(a.x - x) <= tolX_ && std::abs(a.y - y) <= tolY_) return static_cast<int>(i);
  }
  return -1;
}

// ---------------------------------------------------------------------------
// Press

bool PonteiroPreco::SegundoPontoPendente() const {
  if (!f_.Reta || painelReta_ != -1) return false;
  const Ferramenta t = FerramentaArmada(f_);
  return t == Ferramenta::Reta || t == Ferramenta::Fibo;
}

// The branches are ordered by priority, and a press runs just one of them. The handle test also
// stores its result, so a miss leaves alcaPressionada_ at -1 and falls through to the armed tool.
void PonteiroPreco::MouseDown(int botao, double x, double y) {
  if (janela_.PressaoNoPreco(BarraDasFerramentas(Painel(), x))) {
    // the armed mouse zoom took the press; its marker goes with the zoom
    if (!V().zoomMouse) s_.sZoom = false;
  } else if (botao == 2) {
    MenuOrdemEm(y);
  } else if (f_.Paralela) {
    // A pending parallel is placed wherever the press lands, even over a handle or outside the
    // price area, because it is tested before both.
    f_.Paralela = false;
    SegundaReta(x, y, true);
  } else if (!f_.Reto.empty() || !NaAreaDePreco(x, y)) {
    // a grabbed handle waits for its drop; outside the price area nothing starts
  } else if (!SegundoPontoPendente() && (alcaPressionada_ = AlcaEm(x, y)) >= 0) {
    // the press belongs to the handle: its release grabs it (while a line
    // or a retracement waits for its second point, the press places it,
    // over a handle too)
  } else {
    switch (FerramentaArmada(f_)) {
      case Ferramenta::Texto:
        f_.texto = false;  // the tool disarms itself whatever the window answers
        janela_.PedeTexto(x, y);
        janela_.MarcarRetas();
        return;
      case Ferramenta::Reta:
        // Starts afresh when no first point exists or when it lies on another pane; otherwise this
        // press is the second point.
        if (!f_.Reta || painelReta_ != -1) {
          f_.Reta = true;
          painelReta_ = -1;
          s_.EscondeGuias();
          // Hidden and of zero length for now: it holds the first point until a move stretches and
          // shows it. SegundaReta later takes x1 and y1 from here.
          s_.Line1 = {false, x, y, x, y, CorDe(V().tinta), 1};
        } else {
          SegundaReta(x, y, false);
        }
        break;
      case Ferramenta::Horizontal:
        Horizontal(x, y);
        break;
      case Ferramenta::Fibo:
        if (!f_.Reta || painelReta_ != -1) {
          f_.Reta = true;
          painelReta_ = -1;
          s_.EscondeGuias();
          // Each of the five lines gets the anchor, but lineF[0] is the one SegundoFibo and the
          // move preview read it from.
          for (auto& l : s_.lineF) l = {false, x, y, x, y, 0, 1};
        } else {
          SegundoFibo(x, y);
        }
        break;
      case Ferramenta::Nenhuma: {
        // A distance measurement from the pressed price.
        const double anc = ArredondaCasas(PrecoNaAltura(Painel(), y), 3);
        s_.Line2Tag = NumeroRegistro(anc);
        s_.Line2 = {true, x, y, x, y, kAzulGuia, 1};
        break;
      }
    }
  }
  janela_.MarcarRetas();
}

void PonteiroPreco::SegundaReta(double x, double y, bool paralela) {
  f_.Reta = false;
  if (paralela && ParalelaDeHorizontal(janela_.Objetos(), f_.ParalelaN)) {
    // A parallel to a horizontal line is another horizontal line, at the
    // pressed price.
    s_.Line1.visivel = false;
    // Placed before the magnet is switched back on, so the new line uses the magnet setting in
    // force at the press.
    Horizontal(x, y);
    if (f_.ParalB) f_.linhasMagneticas = true;
    f_.ParalB = false;
    return;
  }
  // Read before ParalB restores the magnet below, so both points of a parallel are taken with the
  // setting it was drawn under.
  const bool mag = f_.linhasMagneticas;
  RegistroObjeto r = Novo(TipoObjeto::Reta);
  // A parallel takes its first point from the guide that followed the pointer.
  const double x1 = s_.Line1.x1, y1 = s_.Line1.y1;
  r.a = Ponto(x1, y1, mag);
  r.b = Ponto(x, y, mag);
  r.espessura = 1;
  r.cor = kCorRetaNova;
  s_.Line1.visivel = false;
  // If either end has no bar date the record is dropped, yet the tool state is still cleared and
  // the chart still repainted.
  if (!r.a.data.empty() && !r.b.data.empty()) {
    AlteraObjetos([&](ListasObjetos& l) {
      f_.IndReta = AcrescentaObjeto(l, ListaObjeto::Retas, EscreveRegistro(r));
    });
  }
  // The magnet a parallel switched off comes back once, when it is placed;
  // later lines leave the user's choice alone.
  if (paralela) {
    if (f_.ParalB) f_.linhasMagneticas = true;
    f_.ParalB = false;
  }
  janela_.MaxMin();
}

void PonteiroPreco::Horizontal(double x, double y) {
  const PainelPreco p = Painel();
  double preco = PrecoNaAltura(p, y);
  if (f_.linhasMagneticas) preco = PrecoMagnetico(p, x, preco);
  RegistroObjeto r = Novo(TipoObjeto::Horizontal);
  // A horizontal line has no dates: both ends hold the same price, and x matters only to the
  // magnet, which looks at the bar under it.
  r.a.preco = r.b.preco = preco;
  r.cor = kCorRetaNova;
  AlteraObjetos([&](ListasObjetos& l) {
    f_.IndReta = AcrescentaObjeto(l, ListaObjeto::Retas, EscreveRegistro(r));
  });
  janela_.MaxMin();
}

void PonteiroPreco::SegundoFibo(double x, double y) {
  f_.Reta = false;
  // The tool and its mirror marks are cleared before the points are tested, so a refused
  // retracement also disarms the tool.
  f_.tracarFibo = f_.espelhoCima = f_.espelhoBaixo = false;
  const bool mag = f_.linhasMagneticas;
  RegistroObjeto r = Novo(TipoObjeto::Fibo);
  // The anchor must be read before the guides are reused; Ponto converts it with the view of this
  // second press, not of the first.
  r.a = Ponto(s_.lineF[0].x1, s_.lineF[0].y1, mag);
  r.b = Ponto(x, y, mag);
  for (auto& l : s_.lineF) l.visivel = false;
  if (!r.a.data.empty() && !r.b.data.empty()) {
    AlteraObjetos([&](ListasObjetos& l) {
      f_.IndFibo = AcrescentaObjeto(l, ListaObjeto::Fibo, EscreveRegistro(r));
    });
  }
  janela_.MaxMin();
}

// Runs for a cancelled window too, so the text tool is disarmed and the buttons refreshed before
// InsereTexto decides whether there is anything to place.
std::string PonteiroPreco::FimDoTexto(const TextoInserido& t) {
  f_.texto = false;
  janela_.MarcarRetas();
  return SemSeparadorRegistro(t.texto);
}

void PonteiroPreco::GuardaTexto(RegistroObjeto r, const TextoInserido& t, const std::string& texto) {
  r.cor = t.cor;
  r.negrito = t.negrito;
  r.italico = t.italico;
  r.sublinhado = t.sublinhado;
  r.texto = texto;
  if (!r.a.data.empty()) {
    AlteraObjetos([&](ListasObjetos& l) {
      f_.IndTexto = AcrescentaObjeto(l, ListaObjeto::Texto, EscreveRegistro(r));
    });
  }
  janela_.MaxMin();
}

void PonteiroPreco::InsereTexto(double x, double y, const TextoInserido& t) {
  const std::string texto = FimDoTexto(t);
  if (texto.empty()) return;
  RegistroObjeto r = Novo(TipoObjeto::Texto);
  // The position is converted when the text window closes, using the view at that moment, and
  // without the magnet.
  r.a = Ponto(x, y, false);
  GuardaTexto(std::move(r), t, texto);
}

void PonteiroPreco::MenuOrdemEm(double y) {
  const VistaDosPaineis j = V();
  const PainelPreco p = Painel();
  // Number and caption text come from one PrecoDaOrdem call, so the price handed over as data
  // matches the one both captions show.
  const PrecoOrdem po = PrecoDaOrdem(PrecoNaAltura(p, y), j.valores.titulo);
  MenuOrdem m;
  m.simbolo = j.simbolo;
  m.preco = po.preco;
  m.precoTexto = po.texto;
  m.lote = janela_.LoteAtivo(m.simbolo);
  m.compra = LegendaOrdem("Comprar ", po.texto, m.lote);
  m.venda = LegendaOrdem("Vender ", po.texto, m.lote);
  janela_.MostraMenuOrdem(m);
}

// ---------------------------------------------------------------------------
// Move

void PonteiroPreco::MouseMove(double x, double y) {
  const VistaDosPaineis g = V();
  s_.cursorTexto = false;
  s_.painelTexto = -1;
  if (f_.Paralela) {
    // The offsets hold the size of the copied line. With offsets 30 and 20 and the pointer at (70,
    // 60), the guide runs from (40, 40) to (70, 60). The early return leaves the crosshair, drag
    // and measurement untouched while a parallel is pending.
    s_.Line1 = {true, x - f_.ParaDifX, y - f_.ParaDifY, x, y, CorDe(V().tinta), 1};
    return;
  }
  // Set again on each move, so the text cursor vanishes as soon as the pointer leaves the area or
  // the tool is disarmed.
  s_.cursorTexto = f_.texto && y > 0 && y < 110 && x > 0 && static_cast<float>(x) < 99.9f;
  s_.sZoom = g.zoomMouse;
  s_.zoomX = x + 2;
  s_.zoomY = y;
  Arrasta(x, y);
  if (s_.Line2.visivel && NaAreaDePreco(x, y)) Medida(x, y);
  if (!f_.texto && g.cursor && NaAreaDoCursor(x, y)) {
    Cursor(x, y);
  } else {
    // Outside its area, or switched off, the crosshair shows nothing; the
    // variation display keeps the last bar it showed.
    s_.EscondeCursor();
  }
  // The bands of a drawing begun on an auxiliary pane stay on that pane.
  for (int k = 0; k < 3; ++k) s_.EscondeGuiasPainel(k);
  // From here on only a drawing whose first point is on the price pane gets a guide; outside the
  // price area its last guide stays where it was.
  if (!NaAreaDePreco(x, y) || !f_.Reta || painelReta_ != -1) return;
  if (f_.linhaTendencia) {
    s_.Line1.visivel = true;
    s_.Line1.x2 = x;
    s_.Line1.y2 = y;
    return;
  }
  if (f_.tracarFibo) {
    const EscalaPreco e = Painel().escala;
    const double y1 = s_.lineF[0].y1;
    const long tinta = CorDe(V().tinta);
    s_.lineF[0] = {true, s_.lineF[0].x1, y1, x, y1, tinta, 2};
    const double fr[3] = {0.382, 0.5, 0.618};
    const long cores[3] = {kAzulGuia, kVermelhoGuia, kAzulGuia};
    for (int k = 0; k < 3; ++k) {
      const double yk = InterpolaY(y1, y, fr[k], e);
      s_.lineF[k + 1] = {true, s_.lineF[0].x1, yk, x, yk, cores[k], 1};
    }
    s_.lineF[4] = {true, s_.lineF[0].x1, y, x, y, tinta, 2};
  }
}

void PonteiroPreco::Cursor(double x, double y) {
  const VistaDosPaineis j = V();
  const PainelPreco p = Painel();
  const VisaoGrafico& v = j.visao;
  janela_.FocoP();
  s_.painel = -1;
  s_.txtDadoV.visivel = false;
  s_.lineH = {true, 0, y, 100, y, kRgbVermelhoCursor, 1};
  const double h = 3;  // the value box's height in pane units, as the overlay draws it
  if (y > 10) {
    s_.txtValor.texto = FormataNumero(PrecoNaAltura(p, y), 2, true);
    s_.txtValor.largura = 5.4;
    s_.txtValor.visivel = true;
  } else if (v.indiceVolume < 3) {
    // The volume band fills y 0 to 10, so the height maps linearly to volume: y 5 with MaxVol 2000
    // reads 1000.
    s_.txtValor.texto = FormataNumero(y * v.MaxVol / 10, 0, true);
    s_.txtValor.largura = 7.7;
    s_.txtValor.visivel = true;
  } else {
    s_.txtValor.visivel = false;
  }
  s_.txtValor.x = 100.1;
  // Kept clear of the last-price tag, which stands at the last close.
  const double yL = YDoPreco(p, j.serie.Fech(v.Cf), '0');
  const float fyL = static_cast<float>(yL), fh = static_cast<float>(h), fy = static_cast<float>(y);
  // Box and tag are each h high and y grows upwards, so they overlap when their centres are less
  // than 3 apart. With the tag at 50 and the pointer at 50.5, the box top moves to 54.5 and its
  // bottom, 51.5, just meets the tag's top. A pointer below the tag puts the box top at 48.5
  // instead.
  if (fyL + 1.5f * fh > fy + 0.5f * fh && fyL - 0.5f * fh < fy + 0.5f * fh)
    s_.txtValor.y = yL > y ? yL - 0.5 * h : yL + 1.5 * h;
  else
    s_.txtValor.y = y + 0.5 * h;
  s_.lineV = {true, x, 0, x, 110, kRgbVermelhoCursor, 1};
  const int jb = BarraDaLeitura(p, x);
  // Bars count from 1 to n. Outside that range the date box keeps its last text but still follows
  // the pointer.
  if (jb >= 1 && jb <= j.serie.n()) {
    const TextosDaBarra& t = TextosDe(j, jb);
    s_.txtData.texto = t.caixaData;
    // Without a header for this bar, the readout keeps the previous one.
    if (t.cabecalho) txtDados = *t.cabecalho;
    Variacao(jb);
  }
  s_.txtData.visivel = true;
  s_.txtData.y = v.indiceVolume == 3 ? 9 : -1;
  s_.txtData.x = x;  // centred on the pointer by the overlay, never left of -1
}

// Returns a reference to the single cached entry, which the next call for another bar overwrites;
// use it before calling again.
const PonteiroPreco::TextosDaBarra& PonteiroPreco::TextosDe(const VistaDosPaineis& j, int barra) {
  const SerieBarras& serie = j.serie;
  // What the header line and the date box are made of.
  const std::array<double, 8> valores{serie.Fech(barra), serie.Fech(barra - 1), serie.Abert(barra), serie.Max(barra),
                                      serie.Min(barra),  serie.Neg(barra),      serie.Vol(barra),   serie.Reais(barra)};
  TextosDaBarra& t = textosBarra_;
  // Comparing bits lets a NaN value match itself, so a bar holding one does not force new texts on
  // every move. Whatever new input the header or date box comes to use must join this test, or
  // stale text will be shown.
  if (t.feitos && t.barra == barra && t.data == serie.DataDe(barra) &&
      std::memcmp(t.valores.data(), valores.data(), sizeof valores) == 0 && t.simbolo == j.simbolo &&
      t.rotuloPeriodo == j.rotuloPeriodo)
    return t;
  t.simbolo = j.simbolo;
  t.rotuloPeriodo = j.rotuloPeriodo;
  t.barra = barra;
  t.data = serie.DataDe(barra);
  t.valores = valores;
  t.cabecalho = LinhaCabecalho(serie, barra, j.simbolo, j.rotuloPeriodo);
  t.caixaData = " " + serie.Data(barra) + " ";
  t.feitos = true;
  return t;
}

// On daily, weekly and monthly charts the large variation display follows
// the bar under the pointer; intraday charts have none.
void PonteiroPreco::Variacao(int barra) {
  const VistaDosPaineis j = V();
  if (j.valores.periodo == Periodo::Intraday) return;
  const SerieBarras& serie = j.serie;
  // The first bar has no predecessor, so 0 is passed as its previous close.
  const VariacaoExibida v = VariacaoParaExibir(serie.Fech(barra), barra > 1 ? serie.Fech(barra - 1) : 0, j.tinta);
  const ControlesPintura& k = j.controles;
  CaixaSobreposta& t = s_.txtVariacao;
  t.visivel = true;
  t.x = k.xVariacao;
  t.y = k.yVariacao;
  t.largura = std::abs(k.tagP);
  t.texto = v.texto;
  t.cor = CorDe(v.cor);
  t.fundo = CorDe(k.corFundoPaineis);
  t.negrito = true;
  t.pontos = 14;
}

void PonteiroPreco::Medida(double x, double y) {
  const VistaDosPaineis j = V();
  const PainelPreco p = Painel();
  const double p1 = PrecoNaAltura(p, y);
  const double p0 = LeNumeroRegistro(s_.Line2Tag).value_or(0);
  s_.Line2.x2 = x;
  s_.Line2.y2 = y;
  const double dias = j.visao.Dias > 0 ? j.visao.Dias : 1;
  // Bars spanned, negative when the pointer is left of the start. With 50 bars in view each is 2
  // units wide, so 20 to 31 gives 5.5, rounded to 6; under the default rounding mode a half goes
  // to the even number, so 4.5 gives 4. `dias` is at least 1 when the view has none, which avoids
  // dividing by zero.
  const long n = std::lround(std::nearbyint((static_cast<float>(x) - static_cast<float>(s_.Line2.x1)) / (100.0 / dias)));
  int sinal = 0;
  // `sinal` is filled by this call, so the text must be made before the colours below are chosen.
  s_.lblLine2.texto = TextoDistancia(p0, p1, n, j.valores.periodo, Intervalo(j.valores),
                                     j.valores.titulo, sinal);
  const long cor = sinal < 0 ? 0xFF0000 : sinal > 0 ? kVerdeGuia : 0;
  s_.lblLine2.cor = cor;
  s_.Line2.cor = sinal == 0 ? CorDe(j.tinta) : cor;
  s_.lblLine2.negrito = true;
  s_.lblLine2.x = x;
  s_.lblLine2.y = y + 6;
  s_.lblLine2.visivel = true;
  const int jb = BarraDaLeitura(p, x);
  if (jb >= 1 && jb <= j.serie.n()) {
    s_.lblToolTip.texto = TextoDicaBarra(j.serie, jb, j.simbolo, j.rotuloPeriodo);
    s_.lblToolTip.cor = 0x000080;
    s_.lblToolTip.negrito = true;
    s_.lblToolTip.x = x;
    s_.lblToolTip.y = y - 5;
    s_.lblToolTip.visivel = true;
  }
}

// ---------------------------------------------------------------------------
// Drag and drop

namespace {

struct Alvo {
  ListaObjeto lista = ListaObjeto::Retas;
  int indice = 0;
  bool pontaA = true;
  std::string palavra;  // "Txto", "Linh", "Hori", "Fibo"
};

// Splits a handle tag: four letters of kind, an 'A' in fifth place for the first end, and the list
// index in the last four characters. "LinhA0012" means end A of entry 12 in the line list. A tag
// that is too short, has no readable index or names an unknown kind yields nothing.
std::optional<Alvo> AlvoDaAlca(const std::string& tag) {
  if (tag.size() < 8) return std::nullopt;
  Alvo a;
  a.palavra = tag.substr(0, 4);
  a.pontaA = tag.size() > 4 && tag[4] == 'A';
  std::optional<long long> i = LeInteiro(tag.substr(tag.size() - 4));
  if (!i) return std::nullopt;
  a.indice = static_cast<int>(*i);
  if (a.palavra == "Txto") a.lista = ListaObjeto::Texto;
  else if (a.palavra == "Fibo") a.lista = ListaObjeto::Fibo;
  else if (a.palavra == "Linh" || a.palavra == "Hori") a.lista = ListaObjeto::Retas;
  else return std::nullopt;
  return a;
}

}  // namespace

// Moves the handle marker for every kind of object, but previews a shape only for a retracement,
// or for a trend line moved whole. Nothing is stored here; the record is decoded anew on each
// move.
void PonteiroPreco::Arrasta(double x, double y) {
  if (f_.Reto.empty() || !NaAreaDePreco(x, y)) return;
  arrastando = true;
  alcaX = x + 0.3;
  alcaY = y + 1;
  const std::optional<Alvo> a = AlvoDaAlca(f_.Reto);
  if (!a || (a->palavra != "Linh" && a->palavra != "Fibo")) return;
  if (a->palavra == "Linh" && !f_.moverObjetosInteiros) return;
  const Lista& l = ListaDe(janela_.Objetos(), a->lista);
  // Objects start at index 1, so a list of size 5 accepts 1 to 4. The check also covers a list
  // that changed since the handle was grabbed.
  if (a->indice < 1 || a->indice >= static_cast<int>(l.size())) return;
  LeituraRegistro lr = LeRegistro(l[a->indice], a->lista);
  if (!lr.registro) return;
  RegistroObjeto r = *lr.registro;
  const PainelPreco p = Painel();
  if (a->palavra == "Fibo" && !f_.moverObjetosInteiros) {
    // Only the grabbed end follows the pointer.
    const int b = Painel().visao.Co + 1 + static_cast<int>(std::nearbyint(p.visao.Dias * x / 100.0));
    PontoObjeto& ponta = a->pontaA ? r.a : r.b;
    ponta.data = DataDaBarra(p, b);
    double preco = ValorNaAltura(p, y);
    if (p.escala.log) preco = ExpEscala(preco, p.escala.chkLogTag);
    if (ArredondaCasas(preco, 2) != ArredondaCasas(ponta.preco, 2)) ponta.preco = preco;
    if (r.marcaLog == '1' && !p.escala.log) ponta.preco = LogEscala(preco, p.escala.chkLogTag);
  }
  const double xA = XDaData(p, r.a.data), yA = YDoPreco(p, r.a.preco, r.marcaLog);
  const double xB = XDaData(p, r.b.data), yB = YDoPreco(p, r.b.preco, r.marcaLog);
  // R and D lead from end A to end B whichever end is held. For A (20, 40) and B (50, 60) they are
  // 30 and 20, so holding B at (55, 65) puts A at (25, 45). Solta recovers the same offsets from
  // the guide.
  const double R = std::nearbyint(xB - xA), D = yB - yA;
  const bool ehA = a->pontaA;
  if (a->palavra == "Linh") {
    s_.Line1 = ehA ? LinhaSobreposta{true, x, y, x + R, y + D, CorDe(static_cast<uint32_t>(r.cor)), 1}
                   : LinhaSobreposta{true, x - R, y - D, x, y, CorDe(static_cast<uint32_t>(r.cor)), 1};
    return;
  }
  double yFim;
  double xFim;
  if (!f_.moverObjetosInteiros) {
    // The pointer's level and the unmoved end's level.
    xFim = ehA ? xB : xA;
    yFim = ehA ? yB : yA;
  } else {
    xFim = ehA ? x + R : x - R;
    yFim = ehA ? y + D : y - D;
  }
  const long tinta = CorDe(V().tinta);
  s_.lineF[0] = {true, x, y, xFim, y, tinta, 2};
  s_.lineF[4] = {true, x, yFim, xFim, yFim, tinta, 2};
  const double fr[3] = {0.382, 0.5, 0.618};
  const long cores[3] = {kAzulGuia, kVermelhoGuia, kAzulGuia};
  for (int k = 0; k < 3; ++k) {
    // Levels are held at 10 or above so they do not run into the volume band.
    const double yk = std::max(10.0, InterpolaY(y, yFim, fr[k], p.escala));
    s_.lineF[k + 1] = {true, x, yk, xFim, yk, cores[k], 1};
  }
}

// False means the drop was refused outside the price area: f_.Reto stays set and the object is
// still carried. True asks MouseUp for a repaint, even if the tag could not be read and nothing
// changed.
bool PonteiroPreco::Solta(double x, double y) {
  if (!NaAreaDePreco(x, y)) return false;
  const std::optional<Alvo> a = AlvoDaAlca(f_.Reto);
  // Copied here because the guides carry the size of an object moved whole, which places the end
  // that is not held.
  const LinhaSobreposta guia = s_.Line1, f1 = s_.lineF[0], f5 = s_.lineF[4];
  const bool inteiro = f_.moverObjetosInteiros;
  f_.Reto.clear();
  arrastando = false;
  if (!a) return true;
  const PainelPreco p = Painel();
  // The value stored follows the record's mark, not the current axis. On a log axis, mark '1'
  // keeps the axis value and other marks get its exponential; on a linear axis, mark '1' gets the
  // logarithm and other marks the plain price.
  auto ponto = [&](double px, double py, PontoObjeto& o, char marcaLog) {
    o.data = DataDaBarra(p, BarraDaSoltura(p, px));
    const double v = ValorNaAltura(p, py);
    double preco = p.escala.log ? ExpEscala(v, p.escala.chkLogTag) : v;
    // A record that holds log-scale values keeps holding them.
    if (marcaLog == '1') preco = p.escala.log ? v : LogEscala(preco, p.escala.chkLogTag);
    o.preco = preco;
  };
  AlteraObjetos([&](ListasObjetos& l) {
    Lista& lista = ListaDe(l, a->lista);
    // Checked again inside the edit, since AlteraObjetos may just have reloaded the lists.
    if (a->indice < 1 || a->indice >= static_cast<int>(lista.size())) return;
    LeituraRegistro lr = LeRegistro(lista[a->indice], a->lista);
    if (!lr.registro) return;  // a damaged record stays as it is
    RegistroObjeto r = *lr.registro;
    if (a->palavra == "Hori") {
      PontoObjeto o;
      ponto(x, y, o, r.marcaLog);
      r.a.preco = r.b.preco = o.preco;
    } else if (a->palavra == "Txto") {
      ponto(x, y, r.a, r.marcaLog);
    } else {
      PontoObjeto& agarrada = a->pontaA ? r.a : r.b;
      PontoObjeto& outra = a->pontaA ? r.b : r.a;
      ponto(x, y, agarrada, r.marcaLog);
      if (inteiro && guia.visivel && a->palavra == "Linh") {
        const double dx = guia.x2 - guia.x1, dy = guia.y2 - guia.y1;
        a->pontaA ? ponto(x + dx, y + dy, outra, r.marcaLog) : ponto(x - dx, y - dy, outra, r.marcaLog);
      } else if (inteiro && f1.visivel && a->palavra == "Fibo") {
        // Unlike the trend line's guide, this one starts at the held end, so dx is already signed
        // and is added for either end.
        const double dx = f1.x2 - f1.x1;
        a->pontaA ? ponto(x + dx, y + (f5.y2 - f1.y1), outra, r.marcaLog)
                  : ponto(x + dx, y - (f1.y2 - f5.y1), outra, r.marcaLog);
      }
    }
    // Replaces the entry in place, so the indices in the other handles' tags stay valid.
    lista[a->indice] = EscreveRegistro(r);
  });
  return true;
}

// ---------------------------------------------------------------------------
// Release

void PonteiroPreco::MouseUp(int botao, double x, double y) {
  s_.Line2.visivel = s_.lblLine2.visivel = s_.lblToolTip.visivel = false;
  bool soltou = false;
  if (!f_.Reto.empty() && botao == 1) {
    soltou = Solta(x, y);
  } else if (f_.Reto.empty() && botao == 1 && alcaPressionada_ >= 0 &&
             alcaPressionada_ < static_cast<int>(f_.alcas.size()) && AlcaEm(x, y) == alcaPressionada_) {
    // A left release on a handle grabs it: the moves carry it, the next
    // left release in the price area puts it down.
    f_.Reto = f_.alcas[alcaPressionada_].tag;
    alcaX = f_.alcas[alcaPressionada_].x;
    alcaY = f_.alcas[alcaPressionada_].y;
  }
  // Cleared on each release, whatever the button, so an old press cannot grab a handle later.
  alcaPressionada_ = -1;
  // Must come after Solta, which needs the guides still visible to move a whole object.
  s_.EscondeGuias();
  if (soltou) janela_.MaxMin();
}

void PonteiroPreco::Esc() {
  DesarmaTudo(f_);
  arrastando = false;
  s_.EscondeGuias();
  janela_.MarcarRetas();
}

void PonteiroPreco::DepoisDaPintura() {
  s_.txtVariacao.visivel = false;
  if (f_.Reto.empty()) return;
  // Matched by tag, not index, because a paint may lay the handles out in another order. If the
  // tag is gone, the grab ends without writing anything.
  for (const Alca& a : f_.alcas)
    if (a.tag == f_.Reto) return;
  f_.Reto.clear();
  arrastando = false;
}

// Empty when the view's last bar lies outside 1 to n, as with an empty series, or when that bar
// has no header line.
std::string LeituraUltimaBarra(const VistaDosPaineis& j) {
  const int cf = j.visao.Cf;
  if (cf < 1 || cf > j.serie.n()) return "";
  return LinhaCabecalho(j.serie, cf, j.simbolo, j.rotuloPeriodo).value_or("");
}

}  // namespace qv
