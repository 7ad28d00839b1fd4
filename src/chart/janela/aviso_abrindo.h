#pragma once
// The busy notice "Abrindo Layout - Aguarde ..." (frmAbrindo) that the
// layout opener shows over its chart window while it loads a layout. The
// notice is a window of the menus folder, registered with the program's
// services. AvisoAbrindoDurante shows it for the life of one load, so it
// never stays on screen after the load ends, by return or by error.
namespace qv {

class AvisoAbrindo {
 public:
  static constexpr const char* kNomeServico = "aviso de abertura de layout";
  virtual ~AvisoAbrindo() = default;
  // Shows the notice, fully painted, centred on chart window `janela`.
  virtual void Mostra(int janela) = 0;
  virtual void Esconde() = 0;
};

// The notice on screen from construction to destruction.
class AvisoAbrindoDurante {
 public:
  AvisoAbrindoDurante(AvisoAbrindo& aviso, int janela);
  ~AvisoAbrindoDurante();
  AvisoAbrindoDurante(const AvisoAbrindoDurante&) = delete;
  AvisoAbrindoDurante& operator=(const AvisoAbrindoDurante&) = delete;

 private:
  AvisoAbrindo& aviso_;
};

}  // namespace qv
