#pragma once
// The order-book panel's picture and its timer TimerBook, which the live
// data links build (extension kLivroJanela; without one the panel only says
// that the book is not available). The window places the picture in
// fraBook and switches the timer with the panel.
#include <memory>

class QFrame;
class QLabel;
class QWidget;

namespace qv {

class ComandosGrafico;

inline constexpr const char* kLivroJanela = "livro_janela";

class LivroJanela {
 public:
  virtual ~LivroJanela() = default;
  // OrganizaPaineis: TimerBook runs while the panel is shown.
  virtual void LigaTimerBook(bool liga) = 0;
};

class FabricaLivroJanela {
 public:
  virtual ~FabricaLivroJanela() = default;
  // `fraBook`: the panel the picture goes into; `aviso`, its notice that
  // stands where the book would while there is none.
  virtual std::unique_ptr<LivroJanela> Cria(ComandosGrafico& janela, QFrame* fraBook, QLabel* aviso) = 0;
};

}  // namespace qv
