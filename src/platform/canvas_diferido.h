#pragma once
// A canvas whose pixels are laid down on a thread of its own while the
// caller goes on working out what to draw: the chart window's price pane and
// each auxiliary pane paint through one, so a paint takes about as long as
// the longer of the two halves (the studies' arithmetic here, the pixels
// there) instead of their sum.
//
// The state (scale, pens, fill, font, current point) and text sizes are kept
// here, by the same rules and font measures as CanvasQt, so whatever reads
// them gets its answer at once. The drawing calls go, in their order and
// with the state each one needs, to a CanvasQt on the thread, which draws
// them as it would have drawn them called directly: the same pixels.
//
// As with CanvasQt, call Conclui() before anything else reads or paints the
// device: it waits until every call made so far is drawn and the painter is
// closed. Nothing else touches the device while calls are waiting, so the
// owner must not resize, free or paint it itself before Conclui().
#include "platform/canvas_estado.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class QPaintDevice;

namespace qv {

class CanvasDiferido : public CanvasEstado {
 public:
  explicit CanvasDiferido(QPaintDevice* dispositivo = nullptr);
  ~CanvasDiferido() override;
  CanvasDiferido(const CanvasDiferido&) = delete;
  CanvasDiferido& operator=(const CanvasDiferido&) = delete;

  // Draw on another device (or the same one after its size changed); the
  // calls made before are drawn on the old one first. Null: draws nothing.
  void DefineDispositivo(QPaintDevice* dispositivo);
  // Waits until every call is drawn; the painter is closed.
  void Conclui();

  void DefineEscala(double esquerda, double topo, double largura, double altura) override;
  void Polilinha(std::span<const double> x, std::span<const double> y) override;
  void Linhas(const LoteLinhas& lote) override;

 protected:
  void DesenhaLinha(double x1, double y1, double x2, double y2, Cor cor) override;
  void DesenhaCaixa(double x1, double y1, double x2, double y2, Cor cor, bool preenchida) override;
  void DesenhaCirculo(double x, double y, double raio, Cor cor, double aspecto) override;
  void DesenhaPonto(double x, double y, Cor cor) override;
  void DesenhaTexto(double x, double y, std::string_view linha) override;
  void PreencheFundo() override;
  TamanhoTexto MedeLinha(std::string_view linha) override;

 private:
  // The canvas the thread draws with: a CanvasQt with its hooks open.
  class Desenho;

  enum class Op : uint8_t { Linha, Caixa, Circulo, Ponto, Texto, Fundo, Polilinha, Linhas, Traco, Preench, Escala, Fonte };
  // One call, with what it reads: v holds coordinates and sizes, i an
  // integer setting, inicio/tamanho where its points, text or batch lie in
  // the block.
  struct Comando {
    Op op;
    bool b = false;
    int i = 0;
    Cor cor = 0;
    double v[5] = {};
    size_t inicio = 0, tamanho = 0;
  };
  // Calls handed to the thread together; kept and reused, with their room.
  struct Bloco {
    std::vector<Comando> comandos;
    std::vector<double> numeros;
    std::string textos;
    std::vector<Fonte> fontes;
    std::vector<LoteLinhas> lotes;
    size_t lotesUsados = 0;
    bool conclui = false;  // the thread closes its painter after the calls
    void Limpa();
  };

  Comando& Acrescenta(Op op);
  // The pen width and style, the fill, the font the thread's canvas must
  // have before the next call: sent when they differ from the last sent.
  void SincronizaTraco();
  void SincronizaPreench();
  void SincronizaFonte();
  // Hands the block on once it holds enough for the thread to start on.
  void TalvezEntrega();
  void Entrega(bool conclui);
  void Trabalha();
  void Executa(const Bloco& b);

  std::unique_ptr<Desenho> desenho_;  // used by the thread only while calls wait
  std::unique_ptr<Desenho> medidor_;  // measures texts here, with no device
  uint64_t fonteMedidor_ = UINT64_MAX;

  // What the thread's canvas was last told.
  int tracoLargura_ = 1;
  EstiloLinha tracoEstilo_ = EstiloLinha::Solido;
  Cor preenchCor_ = 0;
  EstiloPreenchimento preenchEstilo_ = EstiloPreenchimento::Transparente;
  uint64_t fonteEnviada_ = UINT64_MAX;
  Fonte fonteUltima_;

  std::unique_ptr<Bloco> atual_;
  bool pendente_ = false;  // calls handed on since the last Conclui()

  std::mutex mutex_;
  std::condition_variable acordaTrabalho_, acordaDono_;
  std::deque<std::unique_ptr<Bloco>> fila_;
  std::vector<std::unique_ptr<Bloco>> livres_;
  uint64_t entregues_ = 0, feitos_ = 0;  // blocks that close the painter
  bool esperando_ = false;
  bool fim_ = false;
  std::thread trabalho_;
};

}  // namespace qv
