/*
 * Records drawing calls into blocks on the calling thread and draws them in the same order on a
 * worker thread. The Desenha methods append commands to atual_, preceded by any pen, fill or font
 * change not sent yet; Entrega queues a full block, Trabalha takes it and Executa replays it on
 * desenho_. Drawn blocks return through livres_ for reuse. The mutex guards the queue, the free
 * list and the counters, but not atual_, so the recording calls must come from one thread at a
 * time. Conclui must return before the owner touches desenho_ or reads the finished picture.
 */
#include "platform/canvas_diferido.h"

#include "platform/canvas_qt.h"

#include <cmath>
#include <exception>
#include <utility>

namespace qv {

// Makes these CanvasQt members reachable from CanvasDiferido, so that Executa can replay each
// recorded shape directly and MedeLinha can measure on medidor_.
class CanvasDiferido::Desenho : public CanvasQt {
 public:
  using CanvasQt::CanvasQt;
  using CanvasQt::DesenhaCaixa;
  using CanvasQt::DesenhaCirculo;
  using CanvasQt::DesenhaLinha;
  using CanvasQt::DesenhaPonto;
  using CanvasQt::DesenhaTexto;
  using CanvasQt::MedeLinha;
  using CanvasQt::PreencheFundo;
};

namespace {

// Calls handed on together: enough for the thread to keep busy, few enough
// that it starts soon after the paint does.
constexpr size_t kComandosPorBloco = 2048;
// Limits a block by its data as well as its calls: one polyline of 20000 points adds 40000 numbers
// and sends the block at once. The limits are checked after adding, so a block may exceed them.
constexpr size_t kNumerosPorBloco = 1 << 15;
constexpr size_t kLotesPorBloco = 8;

// The name is compared last, so a difference in a cheap field avoids the string comparison. Sizes
// must match exactly.
bool MesmaFonte(const Fonte& a, const Fonte& b) {
  return a.tamanho == b.tamanho && a.negrito == b.negrito && a.italico == b.italico &&
         a.sublinhado == b.sublinhado && a.nome == b.nome;
}

// Sets the attributes of f that the canvas does not have yet.
void AplicaFonte(Canvas& c, const Fonte& f) {
  // A reference into the canvas, so it may change as the setters run; each test reads an attribute
  // that has not been set yet.
  const Fonte& atual = c.FonteAtual();
  if (atual.nome != f.nome) c.DefineNomeFonte(f.nome);
  if (atual.tamanho != f.tamanho) c.DefineTamanhoFonte(f.tamanho);
  if (atual.negrito != f.negrito) c.DefineNegrito(f.negrito);
  if (atual.italico != f.italico) c.DefineItalico(f.italico);
  if (atual.sublinhado != f.sublinhado) c.DefineSublinhado(f.sublinhado);
}

bool Finitos(double a, double b, double c, double d) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

}  // namespace

void CanvasDiferido::Bloco::Limpa() {
  comandos.clear();
  numeros.clear();
  textos.clear();
  fontes.clear();
  // The entries of lotes stay, with the room of their vectors, to be overwritten by the next use;
  // lotesUsados alone tells how many count.
  lotesUsados = 0;
  conclui = false;
}

CanvasDiferido::CanvasDiferido(QPaintDevice* dispositivo)
    : CanvasEstado(0, 0),
      desenho_(std::make_unique<Desenho>(nullptr)),
      medidor_(std::make_unique<Desenho>(nullptr)),
      atual_(std::make_unique<Bloco>()) {
  atual_->comandos.reserve(kComandosPorBloco);
  DefineDispositivo(dispositivo);
}

CanvasDiferido::~CanvasDiferido() {
  // Pending calls are drawn first, while the device is still expected to be there.
  Conclui();
  {
    std::lock_guard trava(mutex_);
    // Set under the mutex, so the worker cannot test it, miss the change and then wait for a
    // notification that has already gone.
    fim_ = true;
  }
  acordaTrabalho_.notify_one();
  if (trabalho_.joinable()) trabalho_.join();
}

void CanvasDiferido::DefineDispositivo(QPaintDevice* dispositivo) {
  // Calls recorded for the old device must reach it before the switch, and the worker must be idle
  // while desenho_ changes. A device therefore has to stay alive until this or another Conclui has
  // returned.
  Conclui();
  desenho_->DefineDispositivo(dispositivo);
  DefineTamanhoPixels(desenho_->LarguraPixels(), desenho_->AlturaPixels());
}

void CanvasDiferido::Conclui() {
  // Blocks already queued still have to be waited for when atual_ is empty; an empty block then
  // carries the request to finish.
  if (!pendente_ && atual_->comandos.empty()) return;
  Entrega(true);
  std::unique_lock trava(mutex_);
  // Both counters count only blocks marked conclui. The queue is first in, first out, so when the
  // last of these is done, so is everything before it.
  acordaDono_.wait(trava, [this] { return feitos_ == entregues_; });
  pendente_ = false;
}

// The reference holds only until the next command is added or the block is handed on, so callers
// fill it in before doing either.
CanvasDiferido::Comando& CanvasDiferido::Acrescenta(Op op) {
  Comando& c = atual_->comandos.emplace_back();
  c.op = op;
  return c;
}

// Compares with what was last sent, not last set: a width changed from 1 to 3 and back between two
// lines records nothing.
void CanvasDiferido::SincronizaTraco() {
  if (LarguraTraco() == tracoLargura_ && EstiloTraco() == tracoEstilo_) return;
  tracoLargura_ = LarguraTraco();
  tracoEstilo_ = EstiloTraco();
  Comando& c = Acrescenta(Op::Traco);
  c.i = tracoLargura_;
  // The style number travels in the colour field, because i already holds the width; Executa casts
  // it back.
  c.cor = static_cast<Cor>(tracoEstilo_);
}

void CanvasDiferido::SincronizaPreench() {
  if (CorPreenchimento() == preenchCor_ && EstiloPreench() == preenchEstilo_) return;
  preenchCor_ = CorPreenchimento();
  preenchEstilo_ = EstiloPreench();
  Comando& c = Acrescenta(Op::Preench);
  c.cor = preenchCor_;
  c.i = static_cast<int>(preenchEstilo_);
}

void CanvasDiferido::SincronizaFonte() {
  // The generation number avoids comparing fonts on each text call. It is stored even when the
  // font turns out equal, so the next call stops here.
  if (GeracaoFonte() == fonteEnviada_) return;
  fonteEnviada_ = GeracaoFonte();
  // Switched back and forth to the same font: nothing to send.
  if (MesmaFonte(FonteAtual(), fonteUltima_)) return;
  fonteUltima_ = FonteAtual();
  Comando& c = Acrescenta(Op::Fonte);
  c.inicio = atual_->fontes.size();
  atual_->fontes.push_back(fonteUltima_);
}

// Has to be the last step of a drawing call: Entrega may replace or clear atual_, leaving
// references to its commands invalid.
void CanvasDiferido::TalvezEntrega() {
  if (atual_->comandos.size() >= kComandosPorBloco || atual_->numeros.size() >= kNumerosPorBloco ||
      atual_->lotesUsados >= kLotesPorBloco)
    Entrega(false);
}

void CanvasDiferido::Entrega(bool conclui) {
  atual_->conclui = conclui;
  std::unique_ptr<Bloco> proximo;
  bool acorda = false;
  bool semTrabalho = false;
  {
    std::lock_guard trava(mutex_);
    // The thread starts with the first block handed on, so a canvas that never draws has none. It
    // blocks on the mutex until this block is queued.
    if (!trabalho_.joinable()) {
      try {
        trabalho_ = std::thread([this] { Trabalha(); });
      } catch (const std::exception&) {
        semTrabalho = true;
      }
    }
    if (!semTrabalho) {
      if (conclui) ++entregues_;
      fila_.push_back(std::move(atual_));
      // A busy worker looks at the queue again before it waits, so it needs no notification.
      acorda = esperando_;
      if (!livres_.empty()) {
        proximo = std::move(livres_.back());
        livres_.pop_back();
      }
    }
  }
  if (semTrabalho) {
    // No thread could be started: the calls are drawn here, in their order.
    Executa(*atual_);
    if (conclui) desenho_->Conclui();
    atual_->Limpa();
    return;
  }
  if (acorda) acordaTrabalho_.notify_one();
  if (!proximo) {
    proximo = std::make_unique<Bloco>();
    proximo->comandos.reserve(kComandosPorBloco);
  }
  atual_ = std::move(proximo);
  pendente_ = true;
}

void CanvasDiferido::Trabalha() {
  while (true) {
    std::unique_ptr<Bloco> b;
    {
      std::unique_lock trava(mutex_);
      // The queue is tested before fim_ ends the loop, so blocks still queued are drawn before the
      // thread exits.
      while (fila_.empty() && !fim_) {
        esperando_ = true;
        acordaTrabalho_.wait(trava);
        esperando_ = false;
      }
      if (fila_.empty()) return;
      b = std::move(fila_.front());
      fila_.pop_front();
    }
    // Runs without the mutex, so the owner can go on recording and queueing while this block is
    // drawn.
    Executa(*b);
    const bool conclui = b->conclui;
    if (conclui) desenho_->Conclui();
    b->Limpa();
    {
      std::lock_guard trava(mutex_);
      livres_.push_back(std::move(b));
      // Counted only after desenho_ has finished, because the owner may use the device as soon as
      // the counters match.
      if (conclui) ++feitos_;
    }
    if (conclui) acordaDono_.notify_one();
  }
}

void CanvasDiferido::Executa(const Bloco& b) {
  Desenho& d = *desenho_;
  for (const Comando& c : b.comandos) {
    // A call that fails leaves the rest of the picture to be drawn.
    try {
      switch (c.op) {
        case Op::Linha: d.DesenhaLinha(c.v[0], c.v[1], c.v[2], c.v[3], c.cor); break;
        case Op::Caixa: d.DesenhaCaixa(c.v[0], c.v[1], c.v[2], c.v[3], c.cor, c.b); break;
        case Op::Circulo: d.DesenhaCirculo(c.v[0], c.v[1], c.v[2], c.cor, c.v[3]); break;
        case Op::Ponto: d.DesenhaPonto(c.v[0], c.v[1], c.cor); break;
        case Op::Texto:
          d.DefineCorCaneta(c.cor);
          d.DesenhaTexto(c.v[0], c.v[1], std::string_view(b.textos).substr(c.inicio, c.tamanho));
          break;
        case Op::Fundo:
          // A new colour fills as it is set; the same one fills again.
          if (d.CorFundo() != c.cor)
            d.DefineCorFundo(c.cor);
          else
            d.PreencheFundo();
          break;
        case Op::Polilinha: {
          d.DefineCorCaneta(c.cor);
          // The x values come first, then as many y values. The pointers hold because a block no
          // longer grows once it is handed on.
          const double* p = b.numeros.data() + c.inicio;
          d.Polilinha(std::span<const double>(p, c.tamanho), std::span<const double>(p + c.tamanho, c.tamanho));
          break;
        }
        case Op::Linhas: d.Linhas(b.lotes[c.inicio]); break;
        case Op::Traco:
          d.DefineLarguraTraco(c.i);
          d.DefineEstiloTraco(static_cast<EstiloLinha>(c.cor));
          break;
        case Op::Preench:
          d.DefineCorPreenchimento(c.cor);
          d.DefineEstiloPreench(static_cast<EstiloPreenchimento>(c.i));
          break;
        case Op::Escala: d.DefineEscala(c.v[0], c.v[1], c.v[2], c.v[3]); break;
        case Op::Fonte: AplicaFonte(d, b.fontes[c.inicio]); break;
      }
    } catch (const std::exception&) {
    }
  }
}

void CanvasDiferido::DefineEscala(double esquerda, double topo, double largura, double altura) {
  const unsigned antes = GeracaoEscala();
  CanvasEstado::DefineEscala(esquerda, topo, largura, altura);
  // An unchanged generation means the scale in force stayed, as with a refused zero width, so the
  // drawing side must not be sent one either.
  if (GeracaoEscala() == antes) return;
  Comando& c = Acrescenta(Op::Escala);
  c.v[0] = esquerda, c.v[1] = topo, c.v[2] = largura, c.v[3] = altura;
}

void CanvasDiferido::DesenhaLinha(double x1, double y1, double x2, double y2, Cor cor) {
  SincronizaTraco();
  Comando& c = Acrescenta(Op::Linha);
  c.v[0] = x1, c.v[1] = y1, c.v[2] = x2, c.v[3] = y2;
  c.cor = cor;
  TalvezEntrega();
}

void CanvasDiferido::DesenhaCaixa(double x1, double y1, double x2, double y2, Cor cor, bool preenchida) {
  SincronizaTraco();
  SincronizaPreench();
  Comando& c = Acrescenta(Op::Caixa);
  c.v[0] = x1, c.v[1] = y1, c.v[2] = x2, c.v[3] = y2;
  c.cor = cor;
  c.b = preenchida;
  TalvezEntrega();
}

void CanvasDiferido::DesenhaCirculo(double x, double y, double raio, Cor cor, double aspecto) {
  SincronizaTraco();
  SincronizaPreench();
  Comando& c = Acrescenta(Op::Circulo);
  c.v[0] = x, c.v[1] = y, c.v[2] = raio, c.v[3] = aspecto;
  c.cor = cor;
  TalvezEntrega();
}

void CanvasDiferido::DesenhaPonto(double x, double y, Cor cor) {
  SincronizaTraco();
  Comando& c = Acrescenta(Op::Ponto);
  c.v[0] = x, c.v[1] = y;
  c.cor = cor;
  TalvezEntrega();
}

void CanvasDiferido::DesenhaTexto(double x, double y, std::string_view linha) {
  SincronizaFonte();
  Comando& c = Acrescenta(Op::Texto);
  c.v[0] = x, c.v[1] = y;
  c.cor = CorCaneta();
  // An offset, not a pointer, because later texts may move the buffer as it grows.
  c.inicio = atual_->textos.size();
  c.tamanho = linha.size();
  atual_->textos.append(linha);
  TalvezEntrega();
}

void CanvasDiferido::PreencheFundo() {
  Comando& c = Acrescenta(Op::Fundo);
  // The colour goes with the command, as CorFundo may have changed again by the time the worker
  // fills.
  c.cor = CorFundo();
  TalvezEntrega();
}

TamanhoTexto CanvasDiferido::MedeLinha(std::string_view linha) {
  if (MetricaDefinida()) return CanvasEstado::MedeLinha(linha);
  // The font is applied only when its generation has changed, so measuring many texts in one font
  // sets it once.
  if (fonteMedidor_ != GeracaoFonte()) {
    AplicaFonte(*medidor_, FonteAtual());
    fonteMedidor_ = GeracaoFonte();
  }
  return medidor_->MedeLinha(linha);
}

void CanvasDiferido::Polilinha(std::span<const double> x, std::span<const double> y) {
  const size_t pontos = std::min(x.size(), y.size());
  if (pontos < 2) return;
  SincronizaTraco();
  Comando& c = Acrescenta(Op::Polilinha);
  c.cor = CorCaneta();
  c.inicio = atual_->numeros.size();
  c.tamanho = pontos;
  // Copied because the caller's spans may be gone when the worker draws. Three points stored from
  // index 10 put x at 10 to 12 and y at 13 to 15.
  atual_->numeros.insert(atual_->numeros.end(), x.begin(), x.begin() + static_cast<std::ptrdiff_t>(pontos));
  atual_->numeros.insert(atual_->numeros.end(), y.begin(), y.begin() + static_cast<std::ptrdiff_t>(pontos));
  // The current point ends where the last line drawn ends.
  for (size_t k = pontos - 1; k >= 1; --k) {
    if (Finitos(x[k], y[k], x[k - 1], y[k - 1])) {
      DefinePontoAtual(x[k], y[k]);
      break;
    }
  }
  TalvezEntrega();
}

void CanvasDiferido::Linhas(const LoteLinhas& lote) {
  const size_t n = lote.Tamanho();
  if (n == 0) return;
  SincronizaTraco();
  Bloco& b = *atual_;
  if (b.lotesUsados == b.lotes.size()) b.lotes.emplace_back();
  LoteLinhas& copia = b.lotes[b.lotesUsados];
  copia.x1.assign(lote.x1.begin(), lote.x1.begin() + static_cast<std::ptrdiff_t>(n));
  copia.y1.assign(lote.y1.begin(), lote.y1.begin() + static_cast<std::ptrdiff_t>(n));
  copia.x2.assign(lote.x2.begin(), lote.x2.begin() + static_cast<std::ptrdiff_t>(n));
  copia.y2.assign(lote.y2.begin(), lote.y2.begin() + static_cast<std::ptrdiff_t>(n));
  copia.cor.assign(lote.cor.begin(), lote.cor.end());
  Comando& c = Acrescenta(Op::Linhas);
  c.inicio = b.lotesUsados++;
  for (size_t k = n; k-- > 0;) {
    if (Finitos(lote.x1[k], lote.y1[k], lote.x2[k], lote.y2[k])) {
      DefinePontoAtual(lote.x2[k], lote.y2[k]);
      break;
    }
  }
  TalvezEntrega();
}

}  // namespace qv
