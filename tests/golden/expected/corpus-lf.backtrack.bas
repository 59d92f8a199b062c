Missing "="
