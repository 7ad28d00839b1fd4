#include "drawing/pintura_objetos_osc.h"

#include "chart/pintura/contexto_pintura.h"
#include "chart/carga/serie_barras.h"
#include "chart/carga/titulo_grafico.h"
#include "drawing/ancora.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/marcas_desenho.h"
#include "drawing/pintura_objetos.h"
#include "platform/canvas.h"
#include "platform/recorte_segmento.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// The Fibonacci levels' lines on an oscillator pane.
constexpr Cor kAzulFibo = 0xFF0000, kVermelhoFibo = 0x0000FF;  // 0x00BBGGRR

struct Painel {
  ContextoPintura& c;
  Canvas& P;
  int k;
  double base, fator, larguraBarra;
  bool infinitas, soDireita;
  PainelPreco grafico;

  double X(double pos) const { return (pos - c.visao.Co) * larguraBarra; }
  double X(const PontoObjeto& ponto, bool mesmoDia = false) const {
    return X(LocalizaAncora(grafico, ponto, mesmoDia));
  }
  double Y(double v) const { return (v - base) * fator; }
};

void PintaReta(Painel& p, const RegistroObjeto& r) {
  if (r.tipo == TipoObjeto::Horizontal) {
    const double y = p.Y(r.a.preco);
    if (y < 0 || y > 100) return;
    p.P.DefineLarguraTraco(std::clamp(r.espessura, 1, 3));
    p.P.Linha(0, y, 100, y, CorDoRegistro(r.cor));
    p.P.DefineLarguraTraco(1);
    return;
  }
  // The first end alone matches a bar of another date form by its day.
  double x1 = p.X(r.a, true), y1 = p.Y(r.a.preco);
  double x2 = p.X(r.b), y2 = p.Y(r.b.preco);
  const bool inclinada = x1 != x2 && y1 != y2;
  if (p.infinitas && inclinada) {
    if (!EstendeReta(x1, y1, x2, y2)) return;
  } else if (!CortaSegmento(x1, y1, x2, y2)) {
    return;
  }
  p.P.DefineLarguraTraco(std::clamp(r.espessura, 1, 3));
  p.P.Linha(x1, y1, x2, y2, CorDoRegistro(r.cor));
  p.P.DefineLarguraTraco(1);
}

void PintaFibo(Painel& p, const RegistroObjeto& r) {
  double x1 = p.X(r.a);
  double x2 = p.X(r.b);
  if (p.infinitas) {
    x2 = 100;
    if (!p.soDireita) x1 = 0;
  } else {
    x1 = std::clamp(x1, 0.0, 100.0);
    x2 = std::clamp(x2, 0.0, 100.0);
  }
  const double yA = p.Y(r.a.preco), yB = p.Y(r.b.preco);
  const Cor ancora = p.c.zqBlack();
  auto nivel = [&](double y, Cor cor, int largura) {
    if (y < 0 || y > 100) return;  // outside the pane; the others still show
    p.P.DefineLarguraTraco(largura);
    p.P.Linha(x1, y, x2, y, cor);
  };
  // Fixed levels and colours: the price pane's level settings do not apply.
  auto retracao = [&](double de, double ate, bool comZero, bool comCem) {
    if (comZero) nivel(de, ancora, 2);
    nivel(de + 0.382 * (ate - de), kAzulFibo, 1);
    nivel(de + 0.5 * (ate - de), kVermelhoFibo, 1);
    nivel(de + 0.618 * (ate - de), kAzulFibo, 1);
    if (comCem) nivel(ate, ancora, 2);
  };
  retracao(yA, yB, true, true);
  if (r.espelho == 'C') retracao(yB, 2 * yB - yA, false, true);
  else if (r.espelho == 'B') retracao(2 * yA - yB, yA, true, false);
  p.P.DefineLarguraTraco(1);
}

// Halves to the even neighbour, as the pane's value rule rounds.
double ArredondaPar(double v) { return std::nearbyint(v); }

void PintaTexto(Painel& p, const RegistroObjeto& r) {
  const double x = p.X(r.a);
  // A value that rounds to 1 to 99 is taken as the pane height itself;
  // beyond that it is converted on the pane's scale.
  const double inteiro = ArredondaPar(r.a.preco);
  const double y = inteiro <= 0 || inteiro >= 100 ? p.Y(r.a.preco) : r.a.preco;
  if (x < 0 || x > 100 || y < 0 || y > 100) return;
  std::vector<std::string> linhas;
  for (size_t i = 0;;) {
    const size_t f = r.texto.find("\r\n", i);
    linhas.push_back(r.texto.substr(i, f == std::string::npos ? std::string::npos : f - i));
    if (f == std::string::npos) break;
    i = f + 2;
  }
  // Cut at the pane's right edge, measured in the pane's font before the
  // text's own style.
  for (std::string& l : linhas)
    while (!l.empty() && x + p.P.LarguraTexto(l) > 100) {
      size_t fim = l.size() - 1;
      while (fim > 0 && (static_cast<unsigned char>(l[fim]) & 0xC0) == 0x80) --fim;
      l.erase(fim);
    }
  if (std::all_of(linhas.begin(), linhas.end(), [](const std::string& l) { return l.empty(); })) return;
  const Fonte antes = p.P.FonteAtual();
  p.P.DefineNegrito(r.negrito);
  p.P.DefineItalico(r.italico);
  p.P.DefineSublinhado(r.sublinhado);
  p.P.DefineCorCaneta(CorDoRegistro(r.cor));
  double yl = y;
  for (const std::string& l : linhas) {
    p.P.DefinePontoAtual(x, yl);
    p.P.Imprime(l);
    yl += p.P.AlturaTexto("M");  // negative on the pane's upward scale
  }
  p.P.DefineFonte(antes);
  p.P.DefineCorCaneta(p.c.zqBlack());
}

}  // namespace

double FatorPainel(double topo, double base) { return topo - base > 0 ? 100 / (topo - base) : 100; }

bool CortaSegmento(double& x1, double& y1, double& x2, double& y2) {
  return RecortaSegmento(x1, y1, x2, y2, 0, 0, 100, 100);
}

bool EstendeReta(double& x1, double& y1, double& x2, double& y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double l = std::hypot(dx, dy);
  if (l == 0) return false;
  // A long segment on the same straight line, then cut to the square.
  const double m = 1000 / l;
  double ax = x1 - dx * m, ay = y1 - dy * m, bx = x1 + dx * m, by = y1 + dy * m;
  if (!CortaSegmento(ax, ay, bx, by)) return false;
  // Left to right, as the pane draws it.
  if (ax > bx) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  x1 = ax;
  y1 = ay;
  x2 = bx;
  y2 = by;
  return true;
}

std::vector<std::string> PintaObjetosPainel(ContextoPintura& c, Canvas& P, int k, double topo, double base,
                                            const ListasObjetos& listas, const MarcasDesenho& marcas) {
  std::vector<std::string> ruins;
  if (k < 0 || k > 2) return ruins;
  if (topo == 0 && base == 0) topo = 100;
  const int dias = c.visao.Dias > 0 ? c.visao.Dias : 1;
  Painel p{c, P, k, base, FatorPainel(topo, base), 100.0 / dias, FerramentasDaJanela(c.j.grafico.valores.janela).linhasInfinitasOsc,
           marcas.mnuProlongDir, PainelDaPintura(c)};
  const std::string codigo = CodigoPeriodo(c.j.grafico.valores.periodo, c.j.grafico.valores.intervalo);
  const char digito = static_cast<char>('1' + k);
  auto passa = [&](const Lista& l, ListaObjeto tipo, auto&& pinta) {
    for (size_t i = 1; i < l.size(); ++i) {
      const std::string& t = l[i];
      if (t.size() < 2 || t[1] != digito) continue;  // a free slot, or another pane's
      LeituraRegistro lr = LeRegistroAuxiliar(t, tipo, codigo);
      if (!lr.registro) {
        if (lr.erro != "de outro período") ruins.push_back(t + ": " + lr.erro);
        continue;
      }
      pinta(*lr.registro);
    }
  };
  const Cor caneta = P.CorCaneta();
  passa(listas.retas, ListaObjeto::Retas, [&](const RegistroObjeto& r) { PintaReta(p, r); });
  passa(listas.fibo, ListaObjeto::Fibo, [&](const RegistroObjeto& r) { PintaFibo(p, r); });
  passa(listas.texto, ListaObjeto::Texto, [&](const RegistroObjeto& r) { PintaTexto(p, r); });
  P.DefineCorCaneta(caneta);
  P.DefineLarguraTraco(1);
  return ruins;
}

}  // namespace qv
