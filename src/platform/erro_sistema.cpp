#include "platform/erro_sistema.h"

#include <cerrno>

namespace qv {

std::string DescreveErroSistema(int erro) {
  switch (erro) {
    case 0: return "sem erro";
    case EACCES: return "permissão negada";
    case EPERM: return "operação não permitida";
    case EROFS: return "a pasta está num sistema de arquivos somente para leitura";
    case ENOSPC: return "disco cheio";
    case EDQUOT: return "cota de disco esgotada";
    case EFBIG: return "arquivo maior que o permitido";
    case ENOENT: return "arquivo ou pasta inexistente";
    case ENOTDIR: return "um dos nomes do caminho não é uma pasta";
    case EISDIR: return "é uma pasta";
    case EEXIST: return "o arquivo já existe";
    case ELOOP: return "o caminho passa por um atalho (link simbólico) não aceito";
    case ENAMETOOLONG: return "nome de arquivo longo demais";
    case EMFILE:
    case ENFILE: return "arquivos abertos demais";
    case ENOMEM: return "memória insuficiente";
    case EIO: return "erro de leitura ou gravação no disco";
    case EBUSY: return "recurso ocupado";
    case EAGAIN: return "recurso temporariamente indisponível";
    case ETXTBSY: return "o arquivo está em uso";
    case EXDEV: return "as pastas estão em discos diferentes";
    case ENOTEMPTY: return "a pasta não está vazia";
    default: return "erro do sistema nº " + std::to_string(erro);
  }
}

bool ErroDeDiscoCheio(int erro) { return erro == ENOSPC || erro == EDQUOT || erro == EFBIG; }

}  // namespace qv
