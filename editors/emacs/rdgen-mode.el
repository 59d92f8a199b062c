;;; rdgen-mode.el --- Major mode for rdgen grammars  -*- lexical-binding: t -*-

;; Colours a grammar as the language server's semantic tokens cut it (the
;; "%token" header line, "'" comments, quoted terminals, {actions}, rule
;; names, operators) and registers `rdgen --lsp' with eglot.  Files ending
;; in .rdgen or .rdg open in this mode.
;;
;; Install: (add-to-list 'load-path "/path/to/rdgen/editors/emacs")
;;          (require 'rdgen-mode)
;; and M-x eglot in a grammar, or (add-hook 'rdgen-mode-hook #'eglot-ensure).

;;; Code:

(defgroup rdgen nil "Grammars of the rdgen parser generator." :group 'languages)

(defface rdgen-header-face '((t :inherit font-lock-preprocessor-face))
  "The \"%token\" header line." :group 'rdgen)
(defface rdgen-action-face '((t :inherit font-lock-constant-face))
  "An action: BASIC copied into the output." :group 'rdgen)
(defface rdgen-operator-face '((t :inherit font-lock-builtin-face))
  "= | ; ( ) ? + * % :" :group 'rdgen)

(defconst rdgen--name "[^ \t\n\r\f\":|;%()?+*'{}]+"
  "A name: a rule's or a host FUNCTION's.  Blanks are spelled out: the
line end has the syntax of a comment's end, which [:space:] leaves out.")

(defvar rdgen-mode-syntax-table
  (let ((table (make-syntax-table)))
    (modify-syntax-entry ?' "<" table)
    (modify-syntax-entry ?\n ">" table)
    (modify-syntax-entry ?\" "\"" table)
    (modify-syntax-entry ?\\ "." table)
    (dolist (c '(?- ?. ?_))
      (modify-syntax-entry c "_" table))
    (dolist (c '(?= ?| ?\; ?% ?: ?? ?+ ?*))
      (modify-syntax-entry c "." table))
    (modify-syntax-entry ?{ "." table)
    (modify-syntax-entry ?} "." table)
    table)
  "Comments from \"'\" to the line end, terminals in double quotes.")

(defun rdgen--brace-syntax ()
  "The syntax of the brace just matched: an action runs from a brace to
the next \"}\", so outside a comment, a terminal or an action a brace opens
one, and inside an action a \"}\" closes it."
  (let* ((at (match-beginning 0))
         (state (save-excursion (syntax-ppss at))))
    (cond ((nth 4 state) nil)
          ((eq (nth 3 state) ?\") nil)
          ((eq (nth 3 state) t)
           (when (eq (char-after at) ?}) (string-to-syntax "|")))
          (t (string-to-syntax "|")))))

(defun rdgen--syntax-propertize (start end)
  (goto-char start)
  (funcall (syntax-propertize-rules ("[{}]" (0 (rdgen--brace-syntax))))
           start end))

(defun rdgen--syntactic-face (state)
  (cond ((nth 4 state) 'font-lock-comment-face)
        ((eq (nth 3 state) t) 'rdgen-action-face)
        (t 'font-lock-string-face)))

(defvar rdgen-font-lock-keywords
  `(("^[ \t]*%token\\_>.*$" 0 'rdgen-header-face t)
    (,(concat "\\(" rdgen--name "\\)[ \t]*\\(=\\)\\(?:[ \t\n\r\f\"(]\\|$\\)")
     (1 'font-lock-function-name-face) (2 'rdgen-operator-face))
    ("\\(?:^\\|[ \t\n\r\f]\\)\\(=\\)\\(?:[ \t\n\r\f]\\|$\\)"
     1 'rdgen-operator-face)
    ("[|;()?+*%:]" 0 'rdgen-operator-face)
    (,rdgen--name 0 'font-lock-variable-name-face))
  "The header line, definitions, operators, then every other name.")

;;;###autoload
(define-derived-mode rdgen-mode prog-mode "rdgen"
  "Major mode for rdgen grammars."
  (setq-local comment-start "' ")
  (setq-local comment-start-skip "'+[ \t]*")
  (setq-local comment-end "")
  (setq-local syntax-propertize-function #'rdgen--syntax-propertize)
  (setq-local font-lock-defaults
              '(rdgen-font-lock-keywords nil nil nil nil
                (font-lock-syntactic-face-function . rdgen--syntactic-face))))

;;;###autoload
(add-to-list 'auto-mode-alist '("\\.rdg\\(?:en\\)?\\'" . rdgen-mode))

(with-eval-after-load 'eglot
  (add-to-list 'eglot-server-programs '(rdgen-mode . ("rdgen" "--lsp"))))

(provide 'rdgen-mode)
;;; rdgen-mode.el ends here
